/*
 * Supplies the browse grid and the entry form that payroll master screens are built from. The
 * browse turns a table of column descriptions into grid columns and marks the default record. The
 * entry form's Add methods create widgets, lay them out and note each with its field in FFields;
 * BindEditors later hands that list to the binder, so a field has to be added before then. Changes
 * of the record and of the form set's mode both end in Changed, where Editing tells whether input
 * is allowed.
 */
#include "Payroll.Master.Forms.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "App.Session.h"
#include "Entry.Binder.h"
#include "Entry.FormSet.h"
#include "Grid.Editors.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Options.h"

TPayrollMasterBrowse::TPayrollMasterBrowse(QWidget* owner, const QString& formClass, std::vector<TMasterColumn> columns)
    : QWidget(owner)
    , FColumns(std::move(columns))
{
    // The leading letter of the class name is dropped, so TForm1 gives Form1.
    setObjectName(formClass.mid(1));
    setWindowTitle(formClass.mid(1));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gv"));
    FGrid->SetMultiSelect(true);
    FGrid->SetColumnsFitWidth(true);
    FGrid->SetHeaderAlignment(Qt::AlignCenter);
    FGrid->SetFooterVisible(true);
    layout->addWidget(FGrid);
}

TGridColumns TPayrollMasterBrowse::BrowseColumns(const IMemDataSetPtr&)
{
    TGridColumns columns;
    for (const TMasterColumn& c : FColumns) {
        TGridColumn col;
        col.FieldName = QLatin1String(c.Field);
        col.Caption = QLatin1String(c.Caption);
        col.Visible = c.Shown;
        col.Customisable = !c.Fixed;
        col.ReadOnly = true;
        // Text and integer columns keep the grid's default editor and format. A rate shows at
        // least two decimals and at most four: 11 as 11.00, 0.1234 in full.
        switch (c.Kind) {
        case TMasterColumnKind::Check: col.EditorName = kGridEditor_Check; break;
        case TMasterColumnKind::Money:
            col.EditorName = kGridEditor_Currency;
            col.DisplayFormat = TDisplayFormat::Amount();
            break;
        case TMasterColumnKind::Rate: col.DisplayFormat = QStringLiteral(",0.00##"); break;
        case TMasterColumnKind::Integer:
        case TMasterColumnKind::Text: break;
        }
        // The name has to match exactly, case included, for the row count to appear.
        if (col.FieldName == QLatin1String("Code"))
            col.Footer = TGridFooterKind::Count;
        // Called last, so a subclass can override what was set above, the footer and read-only
        // state included.
        ShapeColumn(col);
        columns.push_back(col);
    }
    return columns;
}

void TPayrollMasterBrowse::BrowseShown()
{
    // The styler belongs to the model, so this has to run once the grid has one; without a model
    // nothing is set.
    if (TGridModel* model = FGrid->Model())
        model->SetCellStyler([this](const TGridModel& m, int row, int column, TGridCellStyle& style) {
            // The default record's row is bold in every column. StyleCell comes after and may
            // change that for a single cell.
            style.Bold = m.Value(row, QStringLiteral("IsDefault")).AsInteger() == 1;
            StyleCell(m, row, column, style);
        });
}

TPayrollMasterEntry::TPayrollMasterEntry(QWidget* owner, const QString& formClass, const QString& caption)
    : QWidget(owner)
{
    setObjectName(formClass.mid(1));
    setWindowTitle(caption);
    auto* outer = new QVBoxLayout(this);
    // Made before the first AddText, which puts its row into this layout.
    FLines = new QFormLayout;
    FLines->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FLines->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    outer->addLayout(FLines);
    outer->addStretch(1);
    // Giving the form the focus puts the cursor in the code field.
    setFocusProxy(AddText(QStringLiteral("Code:"), "Code", 12));
    AddText(QStringLiteral("Description:"), "Description", 36);
    auto* flags = new QHBoxLayout;
    auto* active = new QCheckBox(QStringLiteral("Active"), this);
    active->setObjectName(QStringLiteral("edIsActive"));
    // Noted by hand, as the check box and the button share one row and the Add methods would give
    // each its own.
    FFields.push_back({ active, QStringLiteral("IsActive"), nullptr });
    FDefault = new QPushButton(QStringLiteral("Set as Default"), this);
    FDefault->setObjectName(QStringLiteral("btnDefault"));
    // Checkable, so that the button holds an on or off state to bind to IsDefault.
    FDefault->setCheckable(true);
    FFields.push_back({ FDefault, QStringLiteral("IsDefault"), nullptr });
    flags->addWidget(active);
    flags->addWidget(FDefault);
    flags->addStretch(1);
    FLines->addRow(QString(), flags);
}

QLineEdit* TPayrollMasterEntry::AddText(const QString& caption, const char* field, int widthInM)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("ed") + QLatin1String(field));
    // The width follows the font: where an M is 10 pixels wide, 12 gives 120 pixels.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('M')) * widthInM);
    FLines->addRow(caption, edit);
    // The null last member marks a plain widget; BindEditors tells lookups from the rest by it.
    FFields.push_back({ edit, QLatin1String(field), nullptr });
    return edit;
}

QCheckBox* TPayrollMasterEntry::AddCheck(const QString& caption, const char* field)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QStringLiteral("ed") + QLatin1String(field));
    // The caption sits on the box itself and the label side stays empty, so LabelOf returns null
    // for it.
    FLines->addRow(QString(), box);
    FFields.push_back({ box, QLatin1String(field), nullptr });
    return box;
}

QComboBox* TPayrollMasterEntry::AddChoices(const QString& caption, const char* field, const std::vector<std::pair<QString, QVariant>>& items)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("ed") + QLatin1String(field));
    for (const auto& [text, data] : items)
        combo->addItem(text, data);
    FLines->addRow(caption, combo);
    FFields.push_back({ combo, QLatin1String(field), nullptr });
    return combo;
}

TLookupEdit* TPayrollMasterEntry::AddLookup(
    const QString& caption, const char* field, const char* lookup, const std::vector<TVariant>& params)
{
    auto* edit = new TLookupEdit(this);
    edit->setObjectName(QStringLiteral("ed") + QLatin1String(field));
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);
    // Without an open company the edit is still placed and bound, but has no list behind it. The
    // parameters are added in the order given, before the lookup is attached.
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker()) {
        const ILookupPropPtr prop = TLookupFactory::NewLP(QLatin1String(lookup));
        for (const TVariant& value : params)
            prop->Params().push_back(value);
        edit->SetLookup(prop, broker);
    }
    FLines->addRow(caption, edit);
    FFields.push_back({ edit, QLatin1String(field), edit });
    return edit;
}

void TPayrollMasterEntry::AddSwitches(const QString& caption, const std::vector<std::pair<const char*, const char*>>& captionsAndFields)
{
    auto* row = new QHBoxLayout;
    for (const auto& [text, field] : captionsAndFields) {
        auto* box = new QCheckBox(QLatin1String(text), this);
        box->setObjectName(QStringLiteral("ed") + QLatin1String(field));
        row->addWidget(box);
        FFields.push_back({ box, QLatin1String(field), nullptr });
    }
    row->addStretch(1);
    FLines->addRow(caption, row);
}

// Binds a widget without placing it, while AddRow places one without binding it; a subclass's own
// widget usually needs both. A lookup edit passed here is bound as a plain widget, without the
// value functions AddLookup arranges.
void TPayrollMasterEntry::BindField(QWidget* widget, const char* field) { FFields.push_back({ widget, QLatin1String(field), nullptr }); }

void TPayrollMasterEntry::AddRow(const QString& caption, QWidget* widget) { FLines->addRow(caption, widget); }

void TPayrollMasterEntry::AddRow(QWidget* widget) { FLines->addRow(widget); }

// Null for a widget that has no caption of its own, such as one spanning the row or a box inside
// the row AddSwitches makes.
QLabel* TPayrollMasterEntry::LabelOf(QWidget* widget) const { return qobject_cast<QLabel*>(FLines->labelForField(widget)); }

void TPayrollMasterEntry::BindEditors(TEntryFormBinder& binder)
{
    FBinder = &binder;
    for (const TBound& b : FFields) {
        // A lookup is bound through a pair of functions that show and read its value, and its
        // ValueChanged signal is passed on to the binder.
        if (TLookupEdit* lookup = b.Lookup) {
            binder.Bind(lookup, b.Field, { [lookup](const QString& text) { lookup->ShowValue(text); }, [lookup] { return lookup->Value(); } });
            connect(lookup, &TLookupEdit::ValueChanged, this, [this, lookup] {
                if (FBinder)
                    FBinder->WidgetChanged(lookup);
            });
        } else
            binder.Bind(b.Widget, b.Field);
    }
    connect(&binder, &TEntryFormBinder::RecordChanged, this, [this] { Changed(); });
    // Bound runs when every field is bound, and Changed after it, so the first state is set on a
    // complete form. Each call connects the signals again, so bind a form once.
    Bound();
    Changed();
}

void TPayrollMasterEntry::SetFormSet(TEntryFormSet& set)
{
    FSet = &set;
    connect(&set, &TEntryFormSet::ModeChanged, this, [this] { Changed(); });
    // Changed may run here before BindEditors has been called; Editing answers false until there
    // is a binder with a record.
    Changed();
}

bool TPayrollMasterEntry::Editing() const
{
    if (!FBinder || FBinder->ReadOnly() || !FBinder->Record())
        return false;
    // With no form set, a writable binder holding a record is enough to count as editing; with
    // one, any mode but Browse does.
    return FSet ? FSet->Mode() != TFormSetMode::Browse : true;
}
