/*
 * Fills an attachment popup on demand and offers it as a grid cell editor. The factory makes a
 * delegate, the delegate makes a read-only drop-down for a cell, and opening that drop-down has
 * the form ask the callback again. The share base passes down the same chain and reaches the form
 * before the drop-down can be opened.
 */
#include "Cloud.Attachment.Service.h"

#include "Cloud.Attachment.fm.h"
#include "DropDown.Edit.h"

TCloudAttachment::TCloudAttachment(TDropDownEdit* editor, TGetItemsEvent callback)
    : QObject(editor)
{
    FForm = new TfmCloudAttachment();
    FForm->SetOnGetItems(std::move(callback));
    editor->SetPopupControl(FForm, FForm->size());
    editor->SetOnPopup([this](TDropDownEdit& e) { OnInitPopup(e); });
}

TfmCloudAttachment* TCloudAttachment::Form() const
{
    return FForm;
}

TCloudAttachment::~TCloudAttachment()
{
    // The form's parent is the editor's popup frame, which may be destroyed first and take the
    // form along. The QPointer is then null and the delete does nothing.
    delete FForm.data();
}

void TCloudAttachment::OnInitPopup(TDropDownEdit&)
{
    FForm->RefreshItems();
}

TAttachmentDelegate::TAttachmentDelegate(TGetCellItems callback, QObject* parent, QString shareBase)
    : QStyledItemDelegate(parent)
    , FCallback(std::move(callback))
    , FShareBase(std::move(shareBase))
{
}

QWidget* TAttachmentDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new TDropDownEdit(parent);
    editor->Editor()->setReadOnly(true);
    // A plain index goes stale when rows move. The persistent one follows its cell and turns
    // invalid once the row is removed; the callback is then skipped and the popup stays empty.
    const QPersistentModelIndex cell(index);
    const TGetCellItems callback = FCallback;
    auto* attachment = new TCloudAttachment(editor, [callback, cell](std::vector<TAttachment>& items) {
        if (callback && cell.isValid())
            callback(cell, items);
    });
    attachment->Form()->SetShareBase(FShareBase);
    return editor;
}

void TAttachmentDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* e = qobject_cast<TDropDownEdit*>(editor))
        e->SetValue(index.data(Qt::DisplayRole).toString());
}

IGridEditorFactoryPtr NewAttachmentGridEditor(TAttachmentDelegate::TGetCellItems callback, const QString& shareBase)
{
    return TGridEditorFactory_Proc::New(
        [callback, shareBase](const TGridColumn&, QObject* parent) { return new TAttachmentDelegate(callback, parent, shareBase); });
}
