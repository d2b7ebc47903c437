// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/BackingStore.h"
#include "platform/WindowFrame.h"
#include "platform/core/ResourceScript.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <functional>

class QButtonGroup;
class QValidator;

namespace win {

// A dialog built from a template of the resource script: controls by number at their template places
// (dialog units turned into pixels from the dialog font), commands bound to handlers by number.
// Execute runs it modally; commands 1 and 2 end it with 1 and 2 unless a handler is bound; Enter presses
// the default button, Escape is command 2, a close request ends it at once with 2 (one from the window
// manager only when the template has a close box). Mnemonics of hidden buttons still turn their keys into
// commands.
class TDialog : public QDialog
{
    Q_OBJECT

public:
    TDialog(QWidget *parent, int templateId);
    TDialog(QWidget *parent, const DialogTemplate &dialogTemplate);

    // Runs SetupWindow once, then the modal loop; returns the result given to EndDialog.
    int Execute();
    // Builds the window without running it, as creating a modeless dialog did. Unless SetupWindow gave a
    // control the focus, the first control that takes it gets it (an edit field with its text selected).
    void Create();
    void EndDialog(int result) { done(result); }
    void setVisible(bool visible) override;

    QWidget *Control(int id) const;
    template <class W> W *ControlAs(int id) const { return qobject_cast<W *>(Control(id)); }
    QString GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const QString &text);
    // Puts another widget in the place of a template control (an owner-drawn button, say): it takes
    // the control's number, place, text and visibility. Enter does not press a focused replacement; it
    // gives the default button's command, as for any control that is no push button.
    void ReplaceControl(int id, QWidget *replacement);
    // What the user may type into a single-line edit field, as the edit control and its validator
    // allowed it: typing or pasting cannot make the text longer than maxChars, and a change that the
    // validator calls invalid is refused. Deleting is always allowed, and a text set with SetDlgItemText
    // is taken whole, however long. The field owns the validator from then on.
    void LimitText(int id, int maxChars);
    void SetValidator(int id, QValidator *validator);

    // Dialog units of this dialog's font into pixels.
    QRect MapDialogRect(const QRect &units) const;
    QSize BaseUnits() const { return baseUnits_; }
    // The dialog units of a template's font, measured as a dialog of the template measures them, once per
    // process: measured ahead, the first dialog of the template finds them, and its font loaded.
    static QSize MeasureFont(int templateId);
    // How many template fonts have been measured in this process so far.
    static int MeasuredFonts();

    // A control's command (a button press) as the dialog's message loop delivers it.
    void Command(int id);

    // The client area of the template: what Paint and client contexts draw on and the template's controls
    // lie in. It is the whole dialog unless a panel was added.
    QSize ClientSize() const { return backing_.area(); }
    // Puts a panel of widgets to the right of the template's client area (edge RightEdge), or below it
    // (BottomEdge); the dialog grows by the panel and keeps its centre, while the client area stays as the
    // template made it.
    void AddPanel(QWidget *panel, Qt::Edge edge = Qt::RightEdge);

    void Invalidate(bool erase = true) { backing_.invalidateAll(erase); }
    TDC GetClientDC() { return backing_.clientDC(); }
    void UpdateWindow();
    const QImage &BackingImage() const { return backing_.image(); }

protected:
    virtual void SetupWindow() {}
    virtual void Paint(TDC &dc, bool erase, const QRect &rect);
    virtual void CmOk() { EndDialog(1); }
    virtual void CmCancel() { EndDialog(2); }
    // The command Enter gives in the control that has it: the default button's.
    virtual int EnterCommand(const QWidget *) const { return defaultCommand(); }

    // The response table: a command number bound to a handler.
    void BindCommand(int id, std::function<void()> handler) { handlers_.insert(id, std::move(handler)); }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // A control of the template as the template made it, and where it lies among the others.
    struct Placed
    {
        QPointer<QWidget> widget; // null for a hidden button not made yet
        bool lowered = false;
    };
    struct DeferredButton
    {
        DialogControl control;
        qsizetype place = 0;
    };
    struct Button
    {
        int id = 0;
        QWidget *widget = nullptr; // null while deferred
    };

    void build(const DialogTemplate &dialogTemplate);
    // Puts a control of the template on the dialog: made here, or the given replacement.
    Placed place(const DialogControl &control, QButtonGroup *&radioGroup, QWidget *made = nullptr);
    QWidget *makeDeferred(int id, QWidget *made = nullptr);
    QWidget *createControl(const DialogControl &control);
    void connectCommand(QWidget *widget, int id);
    void focusFirstControl();
    bool handleKey(QKeyEvent *event, const QWidget *receiver);
    bool pressMnemonic(QChar key);
    int defaultCommand() const;

    WindowFrame frame_;
    QHash<int, QWidget *> controls_;
    // The number and text of each control made, as the template gave them or SetDlgItemText set them.
    struct ControlInfo
    {
        int id = 0;
        QString text;
    };
    QHash<const QWidget *, ControlInfo> info_;
    // Hidden and owner-drawn push buttons, made as widgets when something asks for one.
    QHash<int, DeferredButton> deferred_;
    QList<Placed> placed_;
    QList<Button> buttonsInOrder_;
    QHash<int, std::function<void()>> handlers_;
    QSize baseUnits_;
    BackingStore backing_;
    bool created_ = false;
};

} // namespace win
