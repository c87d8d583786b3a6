/*
 * Puts messages, questions, choices, file pickers and forms before the user as Qt dialogs and
 * turns what they did into plain answers. Message boxes and file pickers take their parent from
 * DialogParent, and ShowMessage is an Ask with one button whose answer is dropped. ShowForm makes
 * its form from the catalog by ID, while ShowDialog runs a dialog the caller already has, first
 * widening it to fit its title. The calls that show a dialog return once it has closed.
 */
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "UI.ResStr.h"

namespace {

QMessageBox::Icon IconOf(TQuestionKind kind)
{
    switch (kind) {
    case TQuestionKind::Information:
        return QMessageBox::Information;
    case TQuestionKind::Confirmation:
        return QMessageBox::Question;
    case TQuestionKind::Warning:
        return QMessageBox::Warning;
    case TQuestionKind::Error:
        return QMessageBox::Critical;
    }
    // Reached only by a value outside the four named kinds, such as a cast number.
    return QMessageBox::NoIcon;
}

// "Text (*.txt)|*.txt|All (*.*)|*.*" as the file dialog's ";;" list.
QString QtFilterOf(const QString& filter)
{
    // The example splits into four parts; the loop takes parts 0 and 2, giving "Text (*.txt);;All
    // (*.*)". Qt reads the patterns from the brackets in the label. A last part without a partner
    // is left out, so an empty filter gives an empty text.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i];
    return entries.join(QStringLiteral(";;"));
}

QWidget* DialogParent()
{
    // With a dialog open, that is normally the active window, so the next one stacks over it.
    if (auto w = QApplication::activeWindow())
        return w;
    return TApplicationForms::MainForm();
}

} // namespace

// The box comes without buttons, for the caller to add, and the caller owns it although it has a
// parent.
std::unique_ptr<QMessageBox> TWidgetDialogs::NewMessageBox(TQuestionKind kind, const QString& text)
{
    return std::make_unique<QMessageBox>(IconOf(kind), QApplication::applicationDisplayName(), text, QMessageBox::NoButton, DialogParent());
}

int TWidgetDialogs::Ask(TQuestionKind kind, const QString& text, int buttons)
{
    const std::unique_ptr<QMessageBox> owned = NewMessageBox(kind, text);
    QMessageBox& box = *owned;
    // Read both ways: from the asked bits to Qt's buttons, then from the pressed button back to
    // its bit.
    const std::pair<int, QMessageBox::StandardButton> map[] = {
        { qb_Yes, QMessageBox::Yes }, { qb_No, QMessageBox::No }, { qb_OK, QMessageBox::Ok }, { qb_Cancel, QMessageBox::Cancel },
        { qb_Retry, QMessageBox::Retry }, { qb_Ignore, QMessageBox::Ignore }
    };
    for (const auto& [ours, theirs] : map)
        if (buttons & ours)
            box.addButton(theirs);
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const auto& [ours, theirs] : map)
        if (pressed == theirs)
            return ours;
    // Reached when the pressed button is not in the map: qb_Yes | qb_No then answers qb_No, and
    // qb_OK alone answers qb_None.
    return buttons & qb_Cancel ? qb_Cancel : (buttons & qb_No ? qb_No : qb_None);
}

// One button per choice, in their order; closing the box takes none.
int TWidgetDialogs::Choose(const QString& title, const QString& text, const QStringList& choices)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, DialogParent());
    std::vector<QAbstractButton*> offered;
    for (const auto& choice : choices)
        offered.push_back(box.addButton(choice, QMessageBox::AcceptRole));
    box.addButton(QMessageBox::Cancel);
    box.exec();
    // Cancel is not among the offered buttons, so it ends as -1. Pressing the second of three
    // choices gives 1.
    const auto it = std::find(offered.begin(), offered.end(), box.clickedButton());
    return it == offered.end() ? -1 : int(it - offered.begin());
}

bool TWidgetDialogs::ShowForm(const QString& formId, const IInterfacePtr& element)
{
    // Made without a parent: this pointer alone owns the form and deletes it on every return.
    std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(formId, nullptr));
    if (!form) {
        ShowMessage(TQuestionKind::Information, FormatResString(rc_FormNotInThisBuild, { formId }));
        return false;
    }
    // The element has to be in place before exec, which returns only when the dialog is done.
    if (auto host = dynamic_cast<IElementForm*>(form.get()))
        host->SetElement(element);
    auto dialog = qobject_cast<QDialog*>(form.get());
    if (!dialog)
        return false;
    return dialog->exec() == QDialog::Accepted;
}

QString TWidgetDialogs::ChooseSaveFile(const QString& caption, const QString& filter, const QString& proposedName)
{
    // Qt takes the proposed name as the starting path. Cancelling gives an empty text.
    return QFileDialog::getSaveFileName(DialogParent(), caption, proposedName, QtFilterOf(filter));
}

int TWidgetDialogs::TitleWidth(const QDialog& dialog)
{
    // The bar's font is the window system's: taken as the dialog's in bold,
    // a little larger, which the usual desktops do not exceed.
    QFont font = dialog.font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.15);
    const QString shown = QApplication::applicationDisplayName().isEmpty()
        ? dialog.windowTitle()
        : QStringLiteral("%1 \u2014 %2").arg(dialog.windowTitle(), QApplication::applicationDisplayName());
    // The icon, and the three buttons with their gaps.
    return QFontMetrics(font).horizontalAdvance(shown) + 40 + 3 * 36;
}

bool TWidgetDialogs::ShowDialog(QDialog& dialog)
{
    // A title measuring 200 pixels asks for 200 + 40 + 108 = 348; a screen 300 wide would cut that
    // to 260.
    int width = TitleWidth(dialog);
    if (const QScreen* screen = dialog.screen())
        width = std::min(width, screen->availableGeometry().width() - 40);
    // Only ever raised: a dialog with a larger minimum of its own keeps it.
    if (dialog.minimumWidth() < width)
        dialog.setMinimumWidth(width);
    return dialog.exec() == QDialog::Accepted;
}

void TWidgetDialogs::ShowMessage(TQuestionKind kind, const QString& text)
{
    Ask(kind, text, qb_OK);
}

QString TWidgetDialogs::ChooseFile(const QString& caption, const QString& filter, bool forSave)
{
    return forSave ? QFileDialog::getSaveFileName(DialogParent(), caption, QString(), QtFilterOf(filter))
                   : QFileDialog::getOpenFileName(DialogParent(), caption, QString(), QtFilterOf(filter));
}
