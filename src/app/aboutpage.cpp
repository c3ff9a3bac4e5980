/*
 * Builds a stay-on-top window with a cropped logo on the left and the texts and Close button on
 * the right. The constructor does all the work, taking the notes from the static releaseNotes; the
 * button leads through closeAboutPage to close().
 */
#include "app/aboutpage.h"
#include "platform/appresources.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/usercharacter.h"

AboutPage::AboutPage() : QWidget(nullptr, Qt::WindowStaysOnTopHint)
{
    initAppResources();
    setWindowTitle(applicationTitle);
    // An open about page does not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The left part of the logo, as in the chart's watermark, in its own colours.
    const QPixmap full(QStringLiteral(":/Logos/Norquil-5.png"));
    // Allocated even when the image fails to load: the label then gets a null pixmap and the
    // destructor still has an object to delete.
    m_logo = new QPixmap;
    // A logo of 1000 x 300 is cut to its left 600 x 300 and scaled to 200 x 100.
    if (!full.isNull())
        *m_logo = full.copy(0, 0, int(full.width() * 0.6), full.height())
                      .scaledToWidth(200, Qt::FastTransformation);
    logoLabel = new QLabel;
    logoLabel->setPixmap(*m_logo);

    companyLabel = new QLabel(QStringLiteral("Norquil"));
    titleLabel = new QLabel(applicationTitle + QLatin1Char(' ') + versionText);
    noticeLabel = new QLabel(QStringLiteral("Copyright (C) Norquil. All rights reserved."));
    warrantyLabel =
        new QLabel(QStringLiteral("This program is provided as is, without warranty of any kind."));
    releaseNotesLabel = new QLabel(releaseNotes(buildUserCharacter));
    closeButton = new QPushButton(QStringLiteral("Close"));
    connect(closeButton, &QPushButton::clicked, this, &AboutPage::closeAboutPage);

    // Only the outer layout is given the window; addLayout joins the others to it, which makes the
    // labels and the button children of the page.
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    auto* buttons = new QHBoxLayout;
    left->addWidget(logoLabel);
    right->addWidget(companyLabel);
    right->addWidget(titleLabel);
    right->addWidget(noticeLabel);
    right->addWidget(warrantyLabel);
    right->addWidget(releaseNotesLabel);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    right->addLayout(buttons);
    outer->addLayout(left);
    outer->addLayout(right);
}

AboutPage::~AboutPage()
{
    // The labels, the button and the layouts go with the window.
    delete m_logo;
}

QString AboutPage::releaseNotes(int userCharacter)
{
    // Customers get the heading alone; every other value falls through to the fuller text.
    if (userCharacter == cCustomer)
        return QString(44, QLatin1Char('_')) + QStringLiteral("[Released Notes]_\n");
    // Two zero-width spaces (U+200B) sit unseen in the sentence, so an exact text comparison must
    // include them.
    return QString(51, QLatin1Char('_')) + QStringLiteral("[Released Notes]_\n") +
           QStringLiteral("[Revised] Change the saved values ") + QChar(0x200B) + QChar(0x200B) +
           QStringLiteral("in the text file to use 15 significant digits.\n");
}

void AboutPage::closeAboutPage()
{
    close();
}
