#include "TimeMask.h"

#include <QtWidgets/QLineEdit>

#include "DropDown.Edit.h"
#include "Errors.h"
#include "Grid.Editors.h"
#include "Package.h"
#include "TimeMask.fm.h"

namespace {
const char* const kMinutesPostedProperty = "tessalyMinutesPosted";

const TRegistrationUnit kMinutesGridEditorUnit(
    [] {
        TGridEditors::Register(kGridEditor_Minutes,
            TGridEditorFactory_Proc::New([](const TGridColumn&, QObject* parent) { return new TMinutesDelegate(parent); }));
    },
    [] { TGridEditors::UnRegister(kGridEditor_Minutes); });
} // namespace

TTimeMask::TTimeMask(QObject* owner, TDropDownEdit* editor)
    : QObject(owner)
{
    TESSALY_ASSERT(editor && !editor->HasPopupHandler() && !editor->HasCloseUpHandler(), "TimeMask: the editor already has a popup");
    FForm = new TfmTimeMask();
    editor->SetPopupControl(FForm, FForm->size());
    editor->SetOnPopup([this](TDropDownEdit& e) { OnPopup(e); });
    editor->SetOnCloseUp([this](TDropDownEdit& e) { OnCloseup(e); });
}

TTimeMask::~TTimeMask()
{
    delete FForm.data();
}

void TTimeMask::OnPopup(TDropDownEdit& editor)
{
    FForm->SetTimeInMinute(TMinutesText::OfValue(editor.Value()));
    FShown = FForm->Text();
}

void TTimeMask::OnCloseup(TDropDownEdit& editor)
{
    if (editor.PopupResult() != TPopupResult::OK || !FForm || FForm->Text() == FShown)
        return;
    editor.SetValue(QString::number(FForm->GetTimeInMinute()));
    editor.PostValue();
}

QWidget* TMinutesDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new TDropDownEdit(parent);
    editor->Editor()->setReadOnly(true);
    new TTimeMask(editor, editor);
    editor->setProperty(kMinutesPostedProperty, false);
    connect(editor, &TDropDownEdit::ValuePosted, editor, [editor] { editor->setProperty(kMinutesPostedProperty, true); });
    return editor;
}

void TMinutesDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* e = qobject_cast<TDropDownEdit*>(editor))
        e->SetValue(index.data(Qt::EditRole).toString());
}

void TMinutesDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // Only a value the popup posted goes back: the cell's own digits are
    // never rewritten by opening and leaving it.
    auto* e = qobject_cast<TDropDownEdit*>(editor);
    if (e && e->property(kMinutesPostedProperty).toBool())
        model->setData(index, e->Value(), Qt::EditRole);
}
