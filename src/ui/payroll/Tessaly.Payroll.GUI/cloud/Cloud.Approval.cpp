/*
 * Runs an approval grid: it colours rows by status, puts the fitting buttons into each shown row
 * and writes the decisions back to the model. A button calls Approve, Reject or Undo, which meet
 * in Decide: write the cells, refresh the buttons, tell the page. Typing a reject reason takes
 * another path, where the delegate reports its editor through EditorOpened and the page is told
 * after that editor is destroyed. Rows are passed between these methods as source rows and
 * translated to view rows just before the model is touched, as sorting or filtering can move them.
 */
#include "Cloud.Approval.h"

#include <QtCore/QTimer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>

#include "Grid.View.h"
#include "UI.Icons.h"

// The plain text editor of the reject reason, telling its controller when
// it opens.
class TApprovalReasonDelegate : public QStyledItemDelegate {
public:
    TApprovalReasonDelegate(TApproval_Controller* controller, QObject* parent) : QStyledItemDelegate(parent), FController(controller) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The const_cast is needed because createEditor is const, while the controller later emits
        // signals of this delegate. The QPointer covers a controller destroyed before the
        // delegate.
        if (FController && editor)
            FController->EditorOpened(const_cast<TApprovalReasonDelegate*>(this), editor, index.data(TGridRole::SourceRow).toInt());
        return editor;
    }

private:
    QPointer<TApproval_Controller> FController;
};

// Can only take the editable flag away: a cell the base model holds read-only stays so, whatever
// the callback says. The callback receives the source row, not the view row.
Qt::ItemFlags TApprovalGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = TDataSetGridModel::flags(index);
    if (FEditable && index.isValid() && !FEditable(data(index, TGridRole::SourceRow).toInt(), index.column()))
        f &= ~Qt::ItemIsEditable;
    return f;
}

TApproval_Controller::TApproval_Controller(
    QObject* owner, TGridView* view, TApprovalGridModel* model, QString rejectReasonField, QString statusField, TOptions options)
    : QObject(owner)
    , FView(view)
    , FModel(model)
    , FRejectReasonField(std::move(rejectReasonField))
    , FStatusField(std::move(statusField))
    , FOptions(std::move(options))
{
    // The column numbers are looked up once and captured by the callbacks below, so the model
    // needs its columns before the controller is made, and they must keep their places afterwards.
    const int reasonColumn = FModel->ColumnOf(FRejectReasonField);
    FModel->SetCellEditable([this, reasonColumn](int sourceRow, int column) { return column != reasonColumn || RejectReasonEditable(sourceRow); });
    const int statusColumn = FModel->ColumnOf(FStatusField);
    const int buttonColumn = FOptions.ButtonField.isEmpty() ? statusColumn : FModel->ColumnOf(FOptions.ButtonField);
    FModel->SetCellStyler([this, statusColumn, buttonColumn](const TGridModel& m, int row, int column, TGridCellStyle& style) {
        // The button column keeps its plain style; the rest of the row takes the colour.
        if (column == buttonColumn)
            return;
        const TVariant status = m.Value(row, statusColumn);
        if (status.IsNull())
            return;
        const bool selected = FView->CurrentRow() == row;
        if (status.AsInteger() == FOptions.StatusApprove) {
            style.Background = FOptions.ColorApprove;
            if (selected)
                style.Foreground = FOptions.ColorTextFocused;
        } else if (status.AsInteger() == FOptions.StatusReject) {
            style.Background = FOptions.ColorReject;
            if (selected)
                style.Foreground = FOptions.ColorTextFocused;
        }
    });
    // After a reset or a new sort order the cells stand for other rows, so the buttons are placed
    // anew.
    connect(FModel, &QAbstractItemModel::modelReset, this, &TApproval_Controller::RefreshButtons);
    connect(FModel, &QAbstractItemModel::layoutChanged, this, &TApproval_Controller::RefreshButtons);
}

// A source row that is not shown at present counts as pending, so its reject reason is not
// editable.
int TApproval_Controller::Status(int sourceRow) const
{
    const int row = FModel->RowOfSource(sourceRow);
    return row < 0 ? FOptions.StatusPending : FModel->Value(row, FStatusField).AsInteger();
}

bool TApproval_Controller::RejectReasonEditable(int sourceRow) const
{
    return sourceRow >= 0 && Status(sourceRow) == FOptions.StatusReject;
}

// The order matters: an open reason editor comes before the page's own choice, and that before the
// status. Without an ApplyImage the first case never applies, and a status outside the three known
// ones shows no buttons.
TApprovalButtons TApproval_Controller::ButtonsOf(int sourceRow) const
{
    if (!FOptions.ApplyImage.isEmpty() && sourceRow >= 0 && sourceRow == EditingRow())
        return TApprovalButtons::Apply;
    if (FButtonsOf)
        return FButtonsOf(sourceRow);
    const int s = Status(sourceRow);
    if (s == FOptions.StatusPending)
        return TApprovalButtons::Pending;
    if (s == FOptions.StatusApprove)
        return TApprovalButtons::Unapprove;
    if (s == FOptions.StatusReject)
        return TApprovalButtons::Unreject;
    return TApprovalButtons::None;
}

// A row that is not shown is left alone and the page is not told. Otherwise FOnPosted comes last,
// so the page finds the reason and the status already written.
void TApproval_Controller::Decide(int sourceRow, int status, bool clearReason)
{
    const int row = FModel->RowOfSource(sourceRow);
    if (row < 0)
        return;
    if (clearReason)
        FModel->SetValue(row, FModel->ColumnOf(FRejectReasonField), TVariant(QString()));
    FModel->SetValue(row, FModel->ColumnOf(FStatusField), TVariant(status));
    RefreshButtons();
    if (FOnPosted)
        FOnPosted(sourceRow);
}

void TApproval_Controller::Approve(int sourceRow)
{
    Decide(sourceRow, FOptions.StatusApprove, true);
}

void TApproval_Controller::Reject(int sourceRow)
{
    Decide(sourceRow, FOptions.StatusReject, true);
}

void TApproval_Controller::Undo(int sourceRow)
{
    // With the default numbers, a row loaded as rejected (2) and then approved (1) goes back to 2
    // if the page supplies the loaded status, and to 0 if it does not.
    Decide(sourceRow, FOnGetOStatus ? FOnGetOStatus(sourceRow) : FOptions.StatusPending, false);
}

// The factory keeps a plain pointer to this controller, so the controller must still exist
// whenever the grid asks for a delegate.
IGridEditorFactoryPtr TApproval_Controller::ReasonEditor()
{
    return TGridEditorFactory_Proc::New([this](const TGridColumn&, QObject* parent) { return new TApprovalReasonDelegate(this, parent); });
}

void TApproval_Controller::EditorOpened(QAbstractItemDelegate* delegate, QWidget* editor, int sourceRow)
{
    FEditor = editor;
    FEditorDelegate = delegate;
    FEditingRow = sourceRow;
    const int row = FModel->RowOfSource(sourceRow);
    // The reason before editing is remembered here, as it is the only way to tell later whether
    // the editor changed it.
    const QString before = row < 0 ? QString() : FModel->Value(row, FRejectReasonField).AsString();
    // However the editor ends (Apply Update, Enter, leaving the cell), a
    // reason it changed is the row's post.
    connect(editor, &QObject::destroyed, this, [this, sourceRow, before] {
        // Put off to the next turn of the event loop, so that the closing of this editor, and the
        // opening of another by the same action, can finish first.
        QTimer::singleShot(0, this, [this, sourceRow, before] {
            // Another editor may be open by now. If row 3 closes because row 5 was entered,
            // FEditingRow is already 5 and must stay; if row 3 was opened again, FEditor is set
            // and the row is kept too.
            if (FEditingRow == sourceRow && !FEditor)
                FEditingRow = -1;
            RefreshButtons();
            const int now = FModel->RowOfSource(sourceRow);
            // An unchanged reason posts nothing, and neither does a row that has left the view in
            // the meantime.
            if (now >= 0 && FModel->Value(now, FRejectReasonField).AsString() != before && FOnPosted)
                FOnPosted(sourceRow);
        });
    });
    // The view is still placing the editor: the buttons change after it.
    QTimer::singleShot(0, this, [this] { RefreshButtons(); });
}

void TApproval_Controller::ApplyUpdate()
{
    if (!FEditor || !FEditorDelegate)
        return;
    QWidget* editor = FEditor;
    // These are the signals a view listens to on its delegate: the first writes the text to the
    // model, the second closes the editor, and in the other order the text would be lost.
    // FOnPosted is not called here, as the handler set up in EditorOpened does that.
    emit FEditorDelegate->commitData(editor);
    emit FEditorDelegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TApproval_Controller::RefreshButtons()
{
    QTableView* table = FView->Table();
    const int column = FModel->ColumnOf(FOptions.ButtonField.isEmpty() ? FStatusField : FOptions.ButtonField);
    if (column < 0)
        return;
    for (int row = 0; row < FModel->rowCount(); ++row) {
        const QModelIndex cell = FModel->index(row, column);
        // The buttons capture the source row, which still names the same record if the view row
        // has changed by the time of the click.
        const int sourceRow = FModel->data(cell, TGridRole::SourceRow).toInt();
        auto* box = new QWidget(table);
        // A widget set on a cell lies over it; without a filled background the status value would
        // show through.
        box->setAutoFillBackground(true);
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(2, 0, 2, 0);
        layout->setSpacing(2);
        // Captures box and layout by reference, which is fine as it is called only within this
        // pass of the loop; the click actions it is given capture by value because they run later.
        const auto button = [&](const QString& name, const QString& text, const QString& image, std::function<void()> act) {
            auto* b = new QToolButton(box);
            b->setObjectName(name);
            b->setText(text);
            b->setToolTip(text);
            b->setAutoRaise(false);
            if (!image.isEmpty()) {
                b->setIcon(TUIIcons::Icon(image, text));
                b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            }
            connect(b, &QToolButton::clicked, this, std::move(act));
            layout->addWidget(b);
        };
        switch (ButtonsOf(sourceRow)) {
        case TApprovalButtons::Pending:
            button(QStringLiteral("btnApprove"), QStringLiteral("Approve"), QString(), [this, sourceRow] { Approve(sourceRow); });
            button(QStringLiteral("btnReject"), QStringLiteral("Reject"), QString(), [this, sourceRow] { Reject(sourceRow); });
            break;
        case TApprovalButtons::Unapprove:
            button(QStringLiteral("btnUnapprove"), QStringLiteral("Unapprove"), FOptions.UnapproveImage, [this, sourceRow] { Undo(sourceRow); });
            break;
        case TApprovalButtons::Unreject:
            button(QStringLiteral("btnUnreject"), QStringLiteral("Unreject"), FOptions.UnrejectImage, [this, sourceRow] { Undo(sourceRow); });
            break;
        case TApprovalButtons::Apply:
            button(QStringLiteral("btnApplyUpdate"), QStringLiteral("Apply Update"), FOptions.ApplyImage, [this] { ApplyUpdate(); });
            break;
        case TApprovalButtons::None:
            // Deleting the box takes its layout along. The null pointer then skips the stretch and
            // clears whatever buttons the cell had before.
            delete box;
            box = nullptr;
            break;
        }
        if (box)
            layout->addStretch(1);
        // Replaces the cell's former widget, which Qt deletes later and not at once; that matters
        // because a refresh often runs inside the click of a button in that very widget.
        table->setIndexWidget(cell, box);
    }
}
