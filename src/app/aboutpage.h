#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPixmap;
class QPushButton;
class QVBoxLayout;

// The about page: the maker's logo, the product title and version, the
// notices and the release notes of the build's edition.
class AboutPage : public QWidget
{
    Q_OBJECT

public:
    AboutPage();
    ~AboutPage() override;

    // The release-notes text of an edition.
    static QString releaseNotes(int userCharacter);

    QLabel* companyLabel = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* noticeLabel = nullptr;
    QLabel* warrantyLabel = nullptr;
    QLabel* releaseNotesLabel = nullptr;
    QLabel* logoLabel = nullptr;
    QPushButton* closeButton = nullptr;

public slots:
    void closeAboutPage();

private:
    QPixmap* m_logo = nullptr;
};
