#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "rework/reworkcontroller.h"

class QCPGraph;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class ReworkHost;

// The base of every rework window: the small tool window in which the user
// corrects by hand the curves that one automatic step produced. It takes an
// undo stamp when it opens, keeps it naming the same snapshot while the
// history drops its oldest ones, and ends in one of three ways: Finished
// (accepted, rework_finished with the stamp), Continue (accepted, the
// following steps play: do_the_following) or the close box (cancelled: the
// chart saved in "undo_temp.txt" before the rework comes back,
// reworkWindow_closed). After its end the window deletes itself.
//
// One rework window is open at a time for a main window: openWindowOf tells
// whether one is, so that nothing overwrites "undo_temp.txt" under it.
class ReworkWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ReworkWindow(ReworkHost* host);
    ~ReworkWindow() override;

    // Builds the window's widgets; each window calls its own from its
    // constructor, since a constructor cannot dispatch virtually.
    virtual void createUI() {}

    // The rework window on this host that has not ended yet; none
    // when no rework window is open.
    static ReworkWindow* openWindowOf(const ReworkHost* host);
    // The warning shown when a second rework window would open.
    static const QString oneAtATimeMessage;

    // Whether the window has ended (it is only waiting to be deleted).
    bool hasEnded() const { return m_ended; }

    // -100 until the constructor sets it: not set.
    int undoStamp = -100;
    // What the window reaches of the main window; null once the host has gone.
    QPointer<ReworkHost> host;
    // The panels of this window; the end operations close each.
    QList<QPointer<ReworkController>> controllers;

public slots:
    void setFocus_for_reworkController(QString controllerName);
    void setButtonColor(QPushButton* button, QColor color);
    void undoStamp_minus_one();
    void initializeExitNContinue();
    void move_to_Vorlix_center();
    void set_undoStamp(int undoStamp);
    // Finished: panels closed, split pieces merged, every curve shown,
    // rework_finished(undoStamp). A window with more to do on Finished
    // overrides it and ends with the base's.
    virtual void finished_and_stop();
    // Ends the window without a signal and without restoring anything.
    void vanishedSilently();
    // Continue: nothing in the base; each window accepts its work, emits
    // do_the_following() and ends (endWindow).
    virtual void finished_and_continue();

signals:
    void do_the_following();
    void rework_finished(int undoStamp);
    void reworkWindow_closed();

protected:
    // The close box cancels the rework.
    void closeEvent(QCloseEvent* event) override;
    // A new window opens by the main window's bars, not over them.
    void showEvent(QShowEvent* event) override;
    // The window goes once the handler that ended it has returned.
    void endWindow();

    // Which of the end buttons is made first; it sets only their order
    // among the children of a parent given at once.
    enum class MadeFirst { Finished, Continue };
    // Makes "Finished" and "Continue", side by side with Finished on the
    // left, connected to finished_and_stop and finished_and_continue.
    QHBoxLayout* makeEndButtons(QPushButton*& finished, QPushButton*& continueButton,
                                MadeFirst first = MadeFirst::Finished, QWidget* parent = nullptr);
    // Sets `outer`, which holds the panels, as the window's layout with the
    // end buttons below them; `boxed` puts them in a column of their own.
    void setLayoutOverEndButtons(QVBoxLayout* outer, QHBoxLayout* endButtons, bool boxed);
    // The usual Continue: panels closed, nothing selected, every curve
    // shown, do_the_following(), the window ends.
    void continueAndEnd();
    // Continue of the windows whose panels may leave the curve in split
    // pieces: the same, with the pieces of the curve merged first.
    void continueMergingPiecesOf(const QString& curveName);
    // Finds the rework and reference curves and shows only them; false
    // when the main window or either curve is missing.
    bool showTwoCurvesOnly(const QString& reworkName, const QString& referenceName,
                           QPointer<QCPGraph>& reworkCurve, QPointer<QCPGraph>& referenceCurve);

private:
    bool m_ended = false;
};
