// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TDialog.h"

#include "platform/TFont.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace win {

namespace {

constexpr int kIconSize = 32;

const DialogTemplate &templateById(int id)
{
    const DialogTemplate *found = ResourceScript::application().dialog(id);
    if (!found)
        qFatal("dialog template %d is missing from the resource script", id);
    return *found;
}

int mulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    return static_cast<int>((product + (product >= 0 ? denominator / 2 : -denominator / 2)) / denominator);
}

// The character after a single "&"; "&&" stands for an ampersand itself.
QChar mnemonicOf(const QString &text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1];
    }
    return {};
}

// A static control shows "&x" as an underlined x; a label without buddy would show the ampersand.
QString withoutMnemonic(const QString &text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// The face and point size of a template's font; the old system font where the template names none.
std::pair<QString, int> fontOf(const DialogTemplate &dialogTemplate)
{
    return {dialogTemplate.fontFace.isEmpty() ? QStringLiteral("MS Sans Serif") : dialogTemplate.fontFace,
            dialogTemplate.fontPoints > 0 ? dialogTemplate.fontPoints : 8};
}

int measuredFonts = 0;

// Measured once per template font: every series opens its dialog with the same one. Widgets live on the
// GUI thread only.
QSize baseUnitsOf(const QFont &font, const QString &face, int points)
{
    static std::map<std::pair<QString, int>, QSize> measured;
    const auto [place, isNew] = measured.try_emplace({face, points});
    if (isNew) {
        ++measuredFonts;
        const QFontMetrics metrics(font);
        place->second = QSize(mulDiv(metrics.horizontalAdvance(QStringLiteral(
                                         "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")),
                                     1, 52),
                              metrics.height());
    }
    return place->second;
}

// A hidden push button that is not the default one only carries its mnemonic (the digit keys of a series),
// and an owner-drawn one is replaced by its owner: either becomes a widget only when something asks for it,
// an owner-drawn one not replaced when the dialog shows.
bool isDeferred(const DialogControl &control)
{
    const StyleSet &style = control.style;
    return control.id != -1 &&
           control.className.compare(QStringLiteral("BUTTON"), Qt::CaseInsensitive) == 0 &&
           (style.cleared.contains(QStringLiteral("WS_VISIBLE")) ||
            style.has(QStringLiteral("BS_OWNERDRAW"))) &&
           !style.has(QStringLiteral("WS_DISABLED")) && !style.has(QStringLiteral("BS_GROUPBOX")) &&
           !style.has(QStringLiteral("BS_CHECKBOX")) && !style.has(QStringLiteral("BS_AUTOCHECKBOX")) &&
           !style.has(QStringLiteral("BS_3STATE")) && !style.has(QStringLiteral("BS_AUTO3STATE")) &&
           !style.has(QStringLiteral("BS_RADIOBUTTON")) && !style.has(QStringLiteral("BS_AUTORADIOBUTTON")) &&
           !style.has(QStringLiteral("BS_DEFPUSHBUTTON"));
}

bool wantsChars(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget) ||
           qobject_cast<const QComboBox *>(widget) || qobject_cast<const QListWidget *>(widget);
}

bool isPushButton(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) && !qobject_cast<const QCheckBox *>(widget) &&
           !qobject_cast<const QRadioButton *>(widget);
}

// The colour of a static rectangle or frame (SS_BLACKRECT, SS_GRAYFRAME ...), none for other statics.
std::optional<QColor> staticColour(const StyleSet &style, const QString &shape, const QPalette &palette)
{
    if (style.has(QStringLiteral("SS_BLACK") + shape))
        return palette.color(QPalette::WindowText);
    if (style.has(QStringLiteral("SS_GRAY") + shape))
        return palette.color(QPalette::Mid);
    if (style.has(QStringLiteral("SS_WHITE") + shape))
        return palette.color(QPalette::Base);
    return std::nullopt;
}

bool isStaticShape(const StyleSet &style)
{
    for (const char *colour : {"SS_BLACK", "SS_GRAY", "SS_WHITE"}) {
        for (const char *shape : {"RECT", "FRAME"}) {
            if (style.has(QLatin1String(colour) + QLatin1String(shape)))
                return true;
        }
    }
    return false;
}

// What an edit field lets the user change: typing or pasting stops at the text limit, and the validator
// refuses what it calls invalid; deleting is always allowed. A text the program sets is expected first, so
// it passes whole, and a field holding such a text still checks what the user types next.
class EditRules : public QValidator
{
public:
    static EditRules *of(QLineEdit *edit)
    {
        for (QValidator *validator : edit->findChildren<QValidator *>(Qt::FindDirectChildrenOnly)) {
            if (auto *rules = dynamic_cast<EditRules *>(validator))
                return rules;
        }
        return nullptr;
    }
    static EditRules &install(QLineEdit *edit)
    {
        if (EditRules *rules = of(edit))
            return *rules;
        return *new EditRules(edit);
    }

    void setLimit(int maxChars) { limit_ = maxChars; }
    void setValidator(QValidator *validator)
    {
        delete inner_;
        inner_ = validator;
        inner_->setParent(this);
    }
    void expect(const QString &text) { accepted_ = text; }

    State validate(QString &input, int &pos) const override
    {
        if (input == accepted_ || isDeletion(input))
            return Acceptable;
        if (limit_ >= 0 && input.size() > limit_)
            return Invalid;
        return inner_ ? inner_->validate(input, pos) : Acceptable;
    }

private:
    explicit EditRules(QLineEdit *edit) : QValidator(edit), accepted_(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { accepted_ = text; });
        edit->setValidator(this);
    }

    // The text the field held with one run of characters taken out.
    bool isDeletion(const QString &input) const
    {
        const qsizetype removed = accepted_.size() - input.size();
        if (removed <= 0)
            return false;
        qsizetype same = 0;
        while (same < input.size() && input[same] == accepted_[same])
            ++same;
        return QStringView(input).mid(same) == QStringView(accepted_).mid(same + removed);
    }

    QString accepted_;
    int limit_ = -1;
    QValidator *inner_ = nullptr;
};

} // namespace

TDialog::TDialog(QWidget *parent, int templateId) : TDialog(parent, templateById(templateId)) {}

TDialog::TDialog(QWidget *parent, const DialogTemplate &dialogTemplate)
    : QDialog(parent), frame_(WindowFrame::FromStyle(dialogTemplate.style, dialogTemplate.hasCaption)),
      backing_(*this)
{
    // The backing picture covers the dialog, and what lies beside it the paint event fills itself: no
    // background is filled first only to be painted over.
    setAttribute(Qt::WA_OpaquePaintEvent);
    build(dialogTemplate);
}

QSize TDialog::MeasureFont(int templateId)
{
    const auto [face, points] = fontOf(templateById(templateId));
    // As a dialog has it: the template's font over what the application gives dialogs.
    return baseUnitsOf(TFont::FromPoints(face, points).font().resolve(QApplication::font("QDialog")), face,
                       points);
}

int TDialog::MeasuredFonts()
{
    return measuredFonts;
}

void TDialog::build(const DialogTemplate &dialogTemplate)
{
    setWindowFlags(frame_.DialogFlags());
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(dialogTemplate.caption);
    const auto [face, points] = fontOf(dialogTemplate);
    setFont(TFont::FromPoints(face, points));
    baseUnits_ = baseUnitsOf(font(), face, points);

    const QRect frame = MapDialogRect(dialogTemplate.rect);
    setFixedSize(frame.size());
    backing_.resize();
    // A dialog opens at its template place, counted from its parent's top left corner.
    const QPoint origin = parentWidget() ? parentWidget()->window()->geometry().topLeft() : QPoint();
    move(origin + frame.topLeft());

    QButtonGroup *radioGroup = nullptr;
    for (const DialogControl &control : dialogTemplate.controls) {
        if (isDeferred(control)) {
            deferred_.insert(control.id, {control, placed_.size()});
            placed_.append(Placed{});
            buttonsInOrder_.append({control.id, nullptr});
            if (control.style.has(QStringLiteral("WS_GROUP")))
                radioGroup = nullptr;
            continue;
        }
        const Placed placed = place(control, radioGroup);
        placed_.append(placed);
        if (qobject_cast<QAbstractButton *>(placed.widget))
            buttonsInOrder_.append({control.id, placed.widget});
    }
}

TDialog::Placed TDialog::place(const DialogControl &control, QButtonGroup *&radioGroup, QWidget *made)
{
    QWidget *widget = made ? made : createControl(control);
    if (made) {
        made->setParent(this);
        if (auto *button = qobject_cast<QAbstractButton *>(made))
            button->setText(control.text);
    }
    widget->setGeometry(MapDialogRect(control.rect));
    if (control.style.has(QStringLiteral("SS_ICON")))
        widget->resize(kIconSize, kIconSize);
    // A drop-down's template height includes its open list; closed it is one line high.
    if (qobject_cast<QComboBox *>(widget) && !control.style.has(QStringLiteral("CBS_SIMPLE")))
        widget->resize(widget->width(), widget->sizeHint().height());
    // Group boxes and the rectangles and frames of statics lie below the controls they frame, so that
    // every text shows whatever the template's order.
    const bool lowered = qobject_cast<QGroupBox *>(widget) || isStaticShape(control.style);
    if (lowered)
        widget->lower();
    info_.insert(widget, {control.id, control.text});
    widget->setVisible(!control.style.cleared.contains(QStringLiteral("WS_VISIBLE")));
    widget->setEnabled(!control.style.has(QStringLiteral("WS_DISABLED")));
    widget->installEventFilter(this);
    if (control.id != -1)
        controls_.insert(control.id, widget);
    if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
        // Radio buttons exclude each other within a run of the template that a WS_GROUP starts.
        if (!radioGroup || control.style.has(QStringLiteral("WS_GROUP")))
            radioGroup = new QButtonGroup(this);
        radioGroup->addButton(radio);
    } else if (control.style.has(QStringLiteral("WS_GROUP"))) {
        radioGroup = nullptr;
    }
    connectCommand(widget, control.id);
    return {widget, lowered};
}

QWidget *TDialog::Control(int id) const
{
    if (QWidget *widget = controls_.value(id))
        return widget;
    return deferred_.contains(id) ? const_cast<TDialog *>(this)->makeDeferred(id) : nullptr;
}

QWidget *TDialog::makeDeferred(int id, QWidget *made)
{
    const DeferredButton deferred = deferred_.take(id);
    QButtonGroup *noGroup = nullptr;
    QWidget *widget = place(deferred.control, noGroup, made).widget;
    placed_[deferred.place] = {widget, false};
    if (made) {
        // A replacement comes last among the buttons, as when it replaces a control that was made.
        buttonsInOrder_.removeIf([id](const Button &button) { return button.id == id && !button.widget; });
        if (qobject_cast<QAbstractButton *>(made))
            buttonsInOrder_.append({id, made});
    } else {
        for (Button &button : buttonsInOrder_) {
            if (button.id == id && !button.widget)
                button.widget = widget;
        }
    }
    // Where the template put it: under the controls that follow it, after the one before it in the tab order.
    for (qsizetype i = deferred.place + 1; i < placed_.size(); ++i) {
        if (placed_[i].widget && !placed_[i].lowered) {
            widget->stackUnder(placed_[i].widget);
            break;
        }
    }
    // After the control before it that takes the focus, or first of all.
    QWidget *before = this;
    for (qsizetype i = deferred.place - 1; i >= 0; --i) {
        if (placed_[i].widget && placed_[i].widget->focusPolicy() != Qt::NoFocus) {
            before = placed_[i].widget;
            break;
        }
    }
    const Qt::FocusPolicy own = focusPolicy();
    if (before == this)
        setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(before, widget);
    setFocusPolicy(own);
    return widget;
}

QWidget *TDialog::createControl(const DialogControl &control)
{
    const StyleSet &style = control.style;
    const QString &kind = control.className;
    if (kind.compare(QStringLiteral("BUTTON"), Qt::CaseInsensitive) == 0) {
        if (style.has(QStringLiteral("BS_GROUPBOX"))) {
            // A group box only frames the controls inside it: it lies below them and takes no clicks.
            auto *box = new QGroupBox(control.text, this);
            box->setAttribute(Qt::WA_TransparentForMouseEvents);
            return box;
        }
        if (style.has(QStringLiteral("BS_CHECKBOX")) || style.has(QStringLiteral("BS_AUTOCHECKBOX")) ||
            style.has(QStringLiteral("BS_3STATE")) || style.has(QStringLiteral("BS_AUTO3STATE")))
            return new QCheckBox(control.text, this);
        if (style.has(QStringLiteral("BS_RADIOBUTTON")) || style.has(QStringLiteral("BS_AUTORADIOBUTTON")))
            return new QRadioButton(control.text, this);
        auto *button = new QPushButton(control.text, this);
        button->setAutoDefault(false);
        // Of several default buttons in one template the first is the one Enter presses.
        const bool firstDefault =
            style.has(QStringLiteral("BS_DEFPUSHBUTTON")) &&
            std::none_of(buttonsInOrder_.cbegin(), buttonsInOrder_.cend(), [](const Button &b) {
                const auto *push = qobject_cast<const QPushButton *>(b.widget);
                return push && push->isDefault();
            });
        button->setDefault(firstDefault);
        return button;
    }
    if (kind.compare(QStringLiteral("EDIT"), Qt::CaseInsensitive) == 0) {
        if (style.has(QStringLiteral("ES_MULTILINE"))) {
            auto *edit = new QPlainTextEdit(control.text, this);
            edit->setReadOnly(style.has(QStringLiteral("ES_READONLY")));
            return edit;
        }
        auto *edit = new QLineEdit(control.text, this);
        edit->setReadOnly(style.has(QStringLiteral("ES_READONLY")));
        if (style.has(QStringLiteral("ES_PASSWORD")))
            edit->setEchoMode(QLineEdit::Password);
        return edit;
    }
    if (kind.compare(QStringLiteral("LISTBOX"), Qt::CaseInsensitive) == 0) {
        auto *list = new QListWidget(this);
        list->setSortingEnabled(style.has(QStringLiteral("LBS_SORT")));
        list->setHorizontalScrollBarPolicy(style.has(QStringLiteral("WS_HSCROLL")) ? Qt::ScrollBarAsNeeded
                                                                                   : Qt::ScrollBarAlwaysOff);
        return list;
    }
    if (kind.compare(QStringLiteral("COMBOBOX"), Qt::CaseInsensitive) == 0) {
        auto *combo = new QComboBox(this);
        combo->setEditable(!style.has(QStringLiteral("CBS_DROPDOWNLIST")));
        return combo;
    }
    auto *label = new QLabel(this);
    if (style.has(QStringLiteral("SS_ICON"))) {
        bool numeric = false;
        const int iconId = control.text.toInt(&numeric);
        const QString file =
            numeric ? ResourceScript::application().resourceFile(QStringLiteral("ICON"), iconId) : QString();
        // An icon control takes the size of a standard icon, whatever its template size says.
        label->setPixmap(
            QPixmap(file).scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return label;
    }
    if (const std::optional<QColor> filled = staticColour(style, QStringLiteral("RECT"), label->palette())) {
        label->setAutoFillBackground(true);
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, *filled);
        label->setPalette(colours);
        return label;
    }
    if (const std::optional<QColor> framed = staticColour(style, QStringLiteral("FRAME"), label->palette())) {
        label->setFrameShape(QFrame::Box);
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, *framed);
        label->setPalette(colours);
        return label;
    }
    label->setText(style.has(QStringLiteral("SS_NOPREFIX")) ? control.text : withoutMnemonic(control.text));
    label->setTextFormat(Qt::PlainText);
    const Qt::Alignment horizontal = style.has(QStringLiteral("SS_CENTER"))  ? Qt::AlignHCenter
                                     : style.has(QStringLiteral("SS_RIGHT")) ? Qt::AlignRight
                                                                             : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setWordWrap(!style.has(QStringLiteral("SS_LEFTNOWORDWRAP")) &&
                       !style.has(QStringLiteral("SS_SIMPLE")));
    return label;
}

void TDialog::connectCommand(QWidget *widget, int id)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        connect(button, &QAbstractButton::clicked, this, [this, id] { Command(id); });
}

void TDialog::Command(int id)
{
    if (const auto handler = handlers_.find(id); handler != handlers_.end()) {
        (*handler)();
        return;
    }
    if (id == 1)
        CmOk();
    else if (id == 2)
        CmCancel();
}

int TDialog::Execute()
{
    Create();
    return exec();
}

void TDialog::Create()
{
    if (created_)
        return;
    created_ = true;
    SetupWindow();
    focusFirstControl();
}

void TDialog::focusFirstControl()
{
    // As the dialog manager did: unless the set-up chose a control, the first one that takes the focus gets
    // it, an edit field with its text selected, so that typing replaces the text.
    if (focusWidget())
        return;
    for (QWidget *widget = nextInFocusChain(); widget && widget != this;
         widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(this)) {
            widget->setFocus(Qt::TabFocusReason);
            if (auto *edit = qobject_cast<QLineEdit *>(widget))
                edit->selectAll();
            return;
        }
    }
}

QString TDialog::GetDlgItemText(int id) const
{
    if (const auto deferred = deferred_.constFind(id); deferred != deferred_.cend())
        return deferred->control.text;
    const QWidget *widget = Control(id);
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (const auto *edit = qobject_cast<const QPlainTextEdit *>(widget))
        return edit->toPlainText();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    return info_.value(widget).text;
}

void TDialog::SetDlgItemText(int id, const QString &text)
{
    if (const auto deferred = deferred_.find(id); deferred != deferred_.end()) {
        deferred->control.text = text;
        return;
    }
    QWidget *widget = Control(id);
    if (!widget)
        return;
    info_[widget].text = text;
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        if (EditRules *rules = EditRules::of(edit))
            rules->expect(text);
        edit->setText(text);
    } else if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
        edit->setPlainText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        combo->setEditText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(withoutMnemonic(text));
}

void TDialog::ReplaceControl(int id, QWidget *replacement)
{
    if (deferred_.contains(id)) {
        makeDeferred(id, replacement);
        return;
    }
    QWidget *old = Control(id);
    if (!old || old == replacement)
        return;
    replacement->setParent(this);
    replacement->setGeometry(old->geometry());
    const ControlInfo info = info_.take(old);
    info_.insert(replacement, {id, info.text});
    replacement->setVisible(old->isVisibleTo(this));
    replacement->setEnabled(old->isEnabled());
    if (auto *button = qobject_cast<QAbstractButton *>(replacement))
        button->setText(info.text);
    replacement->installEventFilter(this);
    replacement->stackUnder(old);
    // The new control takes the old one's place in the tab order.
    if (QWidget *before = old->previousInFocusChain(); before && before != old && before != replacement)
        QWidget::setTabOrder(before, replacement);
    buttonsInOrder_.removeIf([old](const Button &button) { return button.widget == old; });
    for (Placed &placed : placed_) {
        if (placed.widget == old)
            placed.widget = replacement;
    }
    controls_.insert(id, replacement);
    delete old;
    connectCommand(replacement, id);
    if (qobject_cast<QAbstractButton *>(replacement))
        buttonsInOrder_.append({id, replacement});
}

void TDialog::LimitText(int id, int maxChars)
{
    if (auto *edit = ControlAs<QLineEdit>(id))
        EditRules::install(edit).setLimit(maxChars);
}

void TDialog::SetValidator(int id, QValidator *validator)
{
    if (auto *edit = ControlAs<QLineEdit>(id))
        EditRules::install(edit).setValidator(validator);
    else
        delete validator;
}

void TDialog::AddPanel(QWidget *panel, Qt::Edge edge)
{
    const QSize client = ClientSize();
    backing_.setArea(client);
    panel->setParent(this);
    panel->adjustSize();
    const QSize extra = panel->size();
    const QPoint place = pos();
    if (edge == Qt::BottomEdge) {
        setFixedSize(qMax(client.width(), extra.width()), client.height() + extra.height());
        panel->setGeometry(0, client.height(), width(), extra.height());
    } else {
        setFixedSize(client.width() + extra.width(), qMax(client.height(), extra.height()));
        panel->setGeometry(client.width(), 0, extra.width(), height());
    }
    panel->show();
    // A dialog that grows keeps its centre where it was.
    move(place - QPoint((width() - client.width()) / 2, (height() - client.height()) / 2));
}

QRect TDialog::MapDialogRect(const QRect &units) const
{
    const int cx = baseUnits_.width();
    const int cy = baseUnits_.height();
    return {mulDiv(units.x(), cx, 4), mulDiv(units.y(), cy, 8), mulDiv(units.width(), cx, 4),
            mulDiv(units.height(), cy, 8)};
}

void TDialog::UpdateWindow()
{
    backing_.resize();
    backing_.update([this](TDC &dc, bool erase, const QRect &rect) { Paint(dc, erase, rect); });
}

void TDialog::Paint(TDC &, bool, const QRect &) {}

int TDialog::defaultCommand() const
{
    // A focused push button is the one Enter presses; else the template's default button; else OK. An
    // owner-drawn button put in a push button's place is no push button to the dialog manager.
    const QWidget *focus = focusWidget();
    if (qobject_cast<const QPushButton *>(focus) && focus->isVisible())
        return info_.value(focus).id;
    for (const Button &button : buttonsInOrder_) {
        if (const auto *push = qobject_cast<const QPushButton *>(button.widget); push && push->isDefault())
            return button.id;
    }
    return 1;
}

bool TDialog::pressMnemonic(QChar key)
{
    for (const auto &[id, widget] : std::as_const(buttonsInOrder_)) {
        // A button not made yet is an enabled push button.
        const QString text = widget ? info_.value(widget).text : GetDlgItemText(id);
        const QChar mnemonic = mnemonicOf(text);
        if (mnemonic.isNull() || mnemonic.toCaseFolded() != key.toCaseFolded() ||
            (widget && !widget->isEnabled()))
            continue;
        if (!widget || isPushButton(widget))
            Command(id);
        else
            static_cast<QAbstractButton *>(widget)->click();
        return true;
    }
    return false;
}

bool TDialog::handleKey(QKeyEvent *event, const QWidget *receiver)
{
    const bool alt = event->modifiers().testFlag(Qt::AltModifier);
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
    case Qt::Key_Escape:
        Command(2);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (qobject_cast<const QPlainTextEdit *>(receiver))
            return false;
        Command(EnterCommand(receiver));
        return true;
    case Qt::Key_Backspace:
        if (wantsChars(receiver) && !alt)
            return false;
        return pressMnemonic(QChar(8));
    default:
        break;
    }
    if (control || event->text().size() != 1 || !event->text().at(0).isPrint())
        return false;
    // Keys go to a control that takes typing; elsewhere, and with Alt anywhere, they are mnemonics.
    if (wantsChars(receiver) && !alt)
        return false;
    return pressMnemonic(event->text().at(0));
}

bool TDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && watched != this)
        return handleKey(static_cast<QKeyEvent *>(event), static_cast<QWidget *>(watched));
    return QDialog::eventFilter(watched, event);
}

void TDialog::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(event, focusWidget()))
        QDialog::keyPressEvent(event);
}

void TDialog::closeEvent(QCloseEvent *event)
{
    // A frame without a close box offers no way to close from outside: the dialog ends only as it says.
    if (event->spontaneous() && frame_.RefusesClose()) {
        event->ignore();
        return;
    }
    // A close request ends the dialog at once, as Cancel would, without any handler.
    event->accept();
    done(2);
}

void TDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Some window managers (openbox) offer minimising every dialog, whatever it asks for. A dialog without
    // a minimise box comes straight back, so that the program never vanishes from a desktop without a task
    // bar while a modal dialog waits.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !frame_.minimize) {
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            show();
            raise();
            activateWindow();
        });
    }
}

void TDialog::setVisible(bool visible)
{
    // An owner-drawn button that no owner replaced shows as a push button.
    if (visible) {
        const QList<int> ids = deferred_.keys();
        for (const int id : ids) {
            if (!deferred_.value(id).control.style.cleared.contains(QStringLiteral("WS_VISIBLE")))
                makeDeferred(id);
        }
    }
    QDialog::setVisible(visible);
}

void TDialog::showEvent(QShowEvent *event)
{
    frame_.Announce(*this);
    QDialog::showEvent(event);
}

void TDialog::paintEvent(QPaintEvent *event)
{
    backing_.show(event, [this](TDC &dc, bool erase, const QRect &rect) { Paint(dc, erase, rect); });
}

void TDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    backing_.resize();
}

} // namespace win
