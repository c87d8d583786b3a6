/*
 * Sets up the grid the HR browse forms share and turns their column tables into grid columns, with
 * helpers for entry forms beside it. A derived form supplies Columns; BrowseColumns calls it and
 * adds the footer count, and BrowseShown later hands the form to the customisation package. The
 * entry-form helpers keep no state and take what they need from the binder and the form set that
 * is its parent.
 */
#include "HR.Browse.Form.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "DIY.Decorator.Catalog.h"
#include "Entry.FormSet.h"
#include "Grid.DragSource.h"
#include "Grid.Editors.h"
#include "Grid.View.h"
#include "Options.h"
#include "Package.h"

namespace {
// The package that adds the company's own fields to the employee forms.
const QString kHRBrowseDIYPackage = QStringLiteral("Tessaly.HR.DIY.bpl");
} // namespace

THRBrowseForm::THRBrowseForm(QWidget* owner, const QString& formClass, bool draggable, const QString& customisationID)
    : QWidget(owner)
    , FCustomisationID(customisationID)
{
    // Drops the leading T, so TEmployee_Navigator_BF is named Employee_Navigator_BF, while the
    // drag source below gets the class name uncut.
    setObjectName(formClass.mid(1));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gv"));
    FGrid->SetMultiSelect(true);
    FGrid->SetColumnsFitWidth(true);
    FGrid->SetHeaderAlignment(Qt::AlignCenter);
    FGrid->SetFooterVisible(true);
    layout->addWidget(FGrid);
    if (draggable)
        FDragSource = new TGridDragSource(FGrid, formClass);
}

// Every column comes out read-only. A Choices column gets its editor but an empty list, which the
// caller must fill, and Text and Centred keep the default editor.
TGridColumn THRBrowseForm::ColumnOf(const THRBrowseColumn& c)
{
    TGridColumn col;
    col.FieldName = QLatin1String(c.Field);
    col.Caption = QString::fromUtf8(c.Caption);
    col.Visible = c.Shown;
    col.Customisable = !c.Fixed;
    col.ReadOnly = true;
    switch (c.Kind) {
    case THRColumnKind::Check:
        col.EditorName = kGridEditor_Check;
        break;
    case THRColumnKind::Date:
        col.EditorName = kGridEditor_Date;
        break;
    case THRColumnKind::Money:
        col.EditorName = kGridEditor_Currency;
        col.DisplayFormat = TDisplayFormat::Amount();
        break;
    case THRColumnKind::Choices:
        col.EditorName = kGridEditor_ImageCombo;
        break;
    case THRColumnKind::Picture:
        col.EditorName = kGridEditor_Picture;
        break;
    case THRColumnKind::Note:
        col.EditorName = kGridEditor_RichText;
        break;
    case THRColumnKind::Centred:
    case THRColumnKind::Text:
        break;
    }
    return col;
}

TGridColumns THRBrowseForm::ColumnsOfTable(const THRBrowseColumn* begin, const THRBrowseColumn* end)
{
    TGridColumns columns;
    for (auto c = begin; c != end; ++c)
        columns.push_back(ColumnOf(*c));
    return columns;
}

TGridColumns THRBrowseForm::BrowseColumns(const IMemDataSetPtr& rows)
{
    TGridColumns columns = Columns(rows);
    // The count goes under the first column the user sees.
    for (auto& c : columns)
        if (c.Visible) {
            // Only the first visible column gets the count, so a form whose columns are all hidden
            // shows none. If a derived form leaves out its first shown column, the count moves to
            // the next one.
            c.Footer = TGridFooterKind::Count;
            break;
        }
    return columns;
}

void HRDecorateForm(QWidget* form, const QString& customisationID)
{
    // A build without the customisation package shows the form's own
    // fields only.
    TPackage diy(kHRBrowseDIYPackage);
    if (!diy.IsPresent())
        return;
    // A package without the export leaves the form as it is. The cast is unchecked, so the
    // export's signature must match TDecorateExport exactly.
    if (auto decorate = reinterpret_cast<TDecorateExport>(diy.GetProcAddress("Decorate")))
        decorate(form, customisationID);
}

bool HREditing(const TEntryFormBinder* binder)
{
    if (!binder || binder->ReadOnly() || !binder->Record())
        return false;
    // The form set's mode decides only when the binder's parent is one. A binder standing alone
    // counts as editing once it has a record and is not read-only.
    if (const auto* set = qobject_cast<const TEntryFormSet*>(binder->parent()))
        return set->Mode() != TFormSetMode::Browse;
    return true;
}

void HRShowNumbering(QWidget* picker, const TEntryFormBinder* binder)
{
    if (!picker)
        return;
    const auto* set = binder ? qobject_cast<const TEntryFormSet*>(binder->parent()) : nullptr;
    // Unlike HREditing alone, this needs a form set, so a binder without one keeps the picker
    // hidden.
    const bool inserting = HREditing(binder) && set && set->Mode() == TFormSetMode::Insert;
    picker->setVisible(inserting);
    picker->setEnabled(inserting);
}

void HRBindDate(TEntryFormBinder& binder, QLineEdit* edit, const QString& field)
{
    edit->setPlaceholderText(QStringLiteral("dd/mm/yyyy"));
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 9);
    // The first function shows the record's value, the second reads the box back; the record's
    // side is ISO text and the box's side the display format.
    binder.Bind(edit, field,
        TEntryFormBinder::TAccess { [edit](const QString& text) {
                                       // Ten characters cut off a time part: 2024-03-15T00:00:00
                                       // is read as 2024-03-15 and shown as 15/03/2024. Text that
                                       // is no ISO date is shown unchanged.
                                       const QDate d = QDate::fromString(text.left(10), Qt::ISODate);
                                       edit->setText(d.isValid() ? d.toString(TDisplayFormat::Date()) : text);
                                   },
            [edit] {
                const QString typed = edit->text().trimmed();
                const QDate d = TDisplayFormat::ReadDate(typed);
                // An empty box gives an empty value. Text that does not read as a date is passed
                // on as typed, so the binder sees the entry instead of a blank.
                return typed.isEmpty() ? QString() : d.isValid() ? d.toString(Qt::ISODate) : typed;
            } });
    // Qt emits editingFinished on Enter or loss of focus and not for setText, so showing a record
    // does not trigger a write back. With the binder as context, the connection ends when the
    // binder is destroyed.
    QObject::connect(edit, &QLineEdit::editingFinished, &binder, [&binder, edit] { binder.WidgetChanged(edit); });
}

void THRBrowseForm::BrowseShown()
{
    if (!FCustomisationID.isEmpty())
        HRDecorateForm(this, FCustomisationID);
}
