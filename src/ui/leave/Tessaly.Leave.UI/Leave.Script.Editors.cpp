/*
 * Shows a stored calculation script either as a handful of settings or as a pick from a script
 * lookup, and turns the choice back into script text or a script GUID. TfmLeaveScriptEditor owns
 * the frame, the standard/custom switch and the OK path; three subclasses supply the settings
 * through ShowSettings, Generate and ModifySettings. Each subclass constructor builds its widgets
 * first and calls Open last, since Open reaches those virtual methods. On OK, Confirm takes the
 * lookup's value or calls Generate, which fills a parameter object and hands it to the matching
 * script class. FCanModify in each subclass mirrors the modify flag, so that later signals do not
 * enable a box in a read-only dialog.
 */
#include "Leave.Script.Editors.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "DB.FieldDefs.h"
#include "DB.MemDataSet.h"
#include "Dialog.Service.h"
#include "Format.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Leave.Script.CalcAmount.h"
#include "Leave.Script.CalcBF.h"
#include "Leave.Script.EntitlePolicy.h"
#include "Leave.Script.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.PayRun.h"
#include "UI.Icons.h"

// --- The shared dialog ------------------------------------------------------

TfmLeaveScriptEditor::TfmLeaveScriptEditor(QWidget* owner, const char* objectName, const QString& caption, const char* lookup,
    QString scriptGUID, QString script, IDataSnapBrokerPtr broker)
    : QDialog(owner)
    , FScriptGUID(std::move(scriptGUID))
    , FScript(std::move(script))
    , FBroker(broker ? std::move(broker) : TAppSession::Broker())
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    FStandard = new QRadioButton(QStringLiteral("Standard Calculation"), this);
    FStandard->setObjectName(QStringLiteral("rbStandard"));
    layout->addWidget(FStandard);
    FStandardBox = new QGroupBox(this);
    FStandardBox->setObjectName(QStringLiteral("gbStandard"));
    auto* standard = new QVBoxLayout(FStandardBox);
    FSettingsLayout = new QVBoxLayout;
    standard->addLayout(FSettingsLayout);
    auto* description = new QFormLayout;
    FDescription = new QLineEdit(FStandardBox);
    FDescription->setObjectName(QStringLiteral("edDescription"));
    FDescription->setMaxLength(200);
    FDescriptionLabel = new QLabel(QStringLiteral("Description"), FStandardBox);
    description->addRow(FDescriptionLabel, FDescription);
    standard->addLayout(description);
    // The expanding spacer keeps the settings and the description at the top of the box.
    // SettingsTakeTheHeight removes it for a subclass whose settings should grow.
    FSettingsStretch = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    standard->addItem(FSettingsStretch);
    FStandardLayout = standard;
    layout->addWidget(FStandardBox, 1);
    // Shares its parent with rbStandard, so Qt's auto-exclusion unchecks one when the other is
    // checked. Radio buttons inside the boxes have other parents and stay out of this pair.
    FCustom = new QRadioButton(QStringLiteral("Custom Calculation"), this);
    FCustom->setObjectName(QStringLiteral("rbCustom"));
    layout->addWidget(FCustom);
    FCustomBox = new QGroupBox(this);
    FCustomBox->setObjectName(QStringLiteral("gbCustom"));
    auto* custom = new QFormLayout(FCustomBox);
    FLookup = new TLookupEdit(FCustomBox);
    FLookup->setObjectName(QStringLiteral("edScript"));
    // With neither a passed broker nor a session one, the box is left without a lookup source and
    // construction goes on.
    if (FBroker)
        FLookup->SetLookup(TLookupFactory::NewLP(QLatin1String(lookup)), FBroker);
    custom->addRow(QStringLiteral("Script"), FLookup);
    layout->addWidget(FCustomBox);
    // The half not chosen is hidden; what is left of the height stays below.
    layout->addStretch(0);
    auto* buttons = new QDialogButtonBox(this);
    FOK = buttons->addButton(QDialogButtonBox::Ok);
    FOK->setObjectName(QStringLiteral("btnOK"));
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    // OK is taken here: a refusal keeps the dialog open.
    connect(FOK, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { Confirm(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(FStandard, &QRadioButton::toggled, this, [this] { OptionChanged(); });
    connect(FCustom, &QRadioButton::toggled, this, [this] { OptionChanged(); });
}

void TfmLeaveScriptEditor::SettingsTakeTheHeight()
{
    // removeItem only detaches the spacer and leaves its ownership to the caller, hence the
    // delete. With the spacer gone, the stretch factor of 1 hands the free height to the settings
    // while the description row keeps its own.
    FStandardLayout->removeItem(FSettingsStretch);
    delete FSettingsStretch;
    FSettingsStretch = nullptr;
    FStandardLayout->setStretchFactor(FSettingsLayout, 1);
}

// An intact script whose comment block is absent or blank also gives an empty result, and Open
// then treats it as custom.
QString TfmLeaveScriptEditor::SettingsOf(const QString& script)
{
    if (!TScriptMD5Checker::IsMatch(script))
        return {};
    // Inverted greediness makes the plus lazy, so the capture ends at the first closing mark: of
    // two blocks holding A and B it yields A, not everything from A through B. The dot has to
    // match line breaks as well, or a block spread over several lines would not be found.
    static const QRegularExpression block(QStringLiteral("\\(\\*(.+)\\*\\)"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::InvertedGreedinessOption);
    const QRegularExpressionMatch m = block.match(script);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// Picks one of three starting states. A blank GUID gives Standard with the settings as the
// constructor left them; a GUID with readable settings gives Standard with those settings and the
// description; a GUID without them gives Custom with that GUID in the lookup. It calls virtual
// methods of the subclass, so it cannot move into the base constructor.
void TfmLeaveScriptEditor::Open(const QString& description, bool canModify)
{
    FIsOrigCustomScript = false;
    // With a blank GUID the script text is not looked at, even if one was passed.
    const QString params = FScriptGUID.trimmed().isEmpty() ? QString() : SettingsOf(FScript);
    if (params.isEmpty()) {
        if (FScriptGUID.trimmed().isEmpty()) {
            FStandard->setChecked(true);
        } else {
            FCustom->setChecked(true);
            FLookup->SetValue(FScriptGUID.trimmed());
            // Records how the dialog opened, not what is chosen now: it stays true when the user
            // switches to Standard, so the caller can tell that a custom script is being replaced.
            FIsOrigCustomScript = true;
        }
    } else {
        FStandard->setChecked(true);
        ShowSettings(params);
        FDescription->setText(description);
    }
    // The toggled signals fire only on a change, so the boxes are set outright here. SetCanModify
    // comes after ShowSettings because the subclasses enable some boxes according to the values
    // just shown.
    OptionChanged();
    SetCanModify(canModify);
}

QString TfmLeaveScriptEditor::Description() const
{
    return FDescription->text();
}

bool TfmLeaveScriptEditor::IsCustom() const
{
    return FCustom->isChecked();
}

bool TfmLeaveScriptEditor::IsStandard() const
{
    return FStandard->isChecked();
}

void TfmLeaveScriptEditor::OptionChanged()
{
    FStandardBox->setVisible(FStandard->isChecked());
    FCustomBox->setVisible(FCustom->isChecked());
}

// The enabled state of OK doubles as the modify flag that Confirm tests. Cancel is left alone, so
// a read-only dialog can still be closed.
void TfmLeaveScriptEditor::SetCanModify(bool value)
{
    FStandard->setEnabled(value);
    FCustom->setEnabled(value);
    FDescription->setEnabled(value);
    FOK->setEnabled(value);
    ModifySettings(value);
}

void TfmLeaveScriptEditor::Confirm()
{
    // Confirm is public and can be called without a click on the button, so the read-only state
    // has to be tested here too.
    if (!FOK->isEnabled())
        return;
    if (IsCustom()) {
        const QString chosen = FLookup->Value().trimmed();
        if (chosen.isEmpty())
            RaiseResString(rc_PleaseSelectACustomCalculation);
        // Only the GUID changes on this path; FScript keeps the text the dialog was opened with.
        // The standard path does the reverse and leaves FScriptGUID as it was, so callers must ask
        // IsStandard before using either.
        FScriptGUID = chosen;
    } else {
        // Generate may raise on incomplete settings. Running it first means a refusal leaves the
        // old script and the description untouched.
        FScript = Generate();
        // A description of nothing but spaces counts as blank too and is replaced by a generated
        // title with the current local date and time.
        if (FDescription->text().trimmed().isEmpty())
            FDescription->setText(QStringLiteral("%1 %2").arg(LoadResString(rc_SystemGenerateScript),
                QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat)));
    }
    accept();
}

// --- Amount -------------------------------------------------------------------

TfmLeaveCalcAmount::TfmLeaveCalcAmount(QWidget* owner, const QString& scriptGUID, const QString& description, const QString& script,
    bool canModify, const IDataSnapBrokerPtr& broker)
    : TfmLeaveScriptEditor(owner, "fmLeaveCalcAmount", QStringLiteral("Leave Calculate Amount"), "Script.LP.LeaveCalcAmount", scriptGUID, script, broker)
{
    auto* basedOn = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Based on"), this);
    label->setObjectName(QStringLiteral("lbBasedOn"));
    FDefaultWages = new QCheckBox(QStringLiteral("Default Wages"), this);
    FDefaultWages->setObjectName(QStringLiteral("edDefaultWages"));
    FDefaultAllowance = new QCheckBox(QStringLiteral("Default Allowance"), this);
    FDefaultAllowance->setObjectName(QStringLiteral("edDefaultAllowance"));
    basedOn->addWidget(label);
    basedOn->addWidget(FDefaultWages);
    basedOn->addWidget(FDefaultAllowance);
    basedOn->addStretch(1);
    SettingsLayout()->addLayout(basedOn);
    auto* days = new QGroupBox(QStringLiteral("Divided By"), this);
    days->setObjectName(QStringLiteral("edDays"));
    auto* daysLayout = new QVBoxLayout(days);
    FDays = new QButtonGroup(this);
    // Value is both the button's id in the group and the option number stored in the script, so it
    // must not follow the display order: the third button has id 0.
    const struct {
        const char* Caption;
        int Value;
    } items[] = { { "Days in a Month", 1 }, { "Custom Days", 2 }, { "Days within Start && End Date (For Cut-Off Day option)", 0 } };
    for (const auto& i : items) {
        auto* b = new QRadioButton(QString::fromLatin1(i.Caption), days); // "&&" shows one ampersand
        b->setObjectName(QStringLiteral("edDays%1").arg(i.Value));
        FDays->addButton(b, i.Value);
        if (i.Value == 2) {
            auto* row = new QHBoxLayout;
            row->addWidget(b);
            FCustomDays = new QSpinBox(days);
            FCustomDays->setObjectName(QStringLiteral("edCustomDays"));
            // The range also clamps values set from code: a stored 40 would show as 31.
            FCustomDays->setRange(1, 31);
            FCustomDays->setValue(26);
            row->addWidget(FCustomDays);
            row->addStretch(1);
            daysLayout->addLayout(row);
        } else {
            daysLayout->addWidget(b);
        }
    }
    SettingsLayout()->addWidget(days);
    connect(FDays, &QButtonGroup::idToggled, this, [this] { DaysChanged(); });
    resize(520, 360);
    setMinimumSize(480, 320);
    Open(description, canModify);
}

int TfmLeaveCalcAmount::DaysOption() const
{
    // Since 0 is a real option, "none chosen" must be tested as less than zero, not as zero.
    return FDays->checkedId();
}

void TfmLeaveCalcAmount::DaysChanged()
{
    // The spin box counts only for option 2. FCanModify is still false while Open shows the
    // settings, so the box stays off until ModifySettings runs.
    FCustomDays->setEnabled(FCanModify && DaysOption() == 2);
}

void TfmLeaveCalcAmount::ShowSettings(const QString& params)
{
    const auto p = std::make_shared<TScriptParams_CalcAmount>(params);
    FDefaultWages->setChecked(p->GetDefaultWages());
    FDefaultAllowance->setChecked(p->GetDefaultAllowance());
    // An option number without a button leaves the group unchecked, and Generate then refuses
    // until the user picks one.
    if (QAbstractButton* b = FDays->button(p->GetWorkingDaysOption()))
        b->setChecked(true);
    // Generate stores 0 days for the other options. Showing that 0 would be clamped to 1 and would
    // overwrite the 26 offered as the starting value.
    if (p->GetWorkingDaysOption() == 2)
        FCustomDays->setValue(p->GetCustomWorkingDays());
}

QString TfmLeaveCalcAmount::Generate()
{
    // At least one of the two bases and a divisor are required. A newly opened dialog has none of
    // them checked, so OK is refused until the user chooses. The test also keeps -1 from reaching
    // the uint8_t cast below, where it would become 255.
    if ((!FDefaultWages->isChecked() && !FDefaultAllowance->isChecked()) || DaysOption() < 0)
        RaiseResString(rc_PleaseConfigureStandardCalculation);
    const auto p = std::make_shared<TScriptParams_CalcAmount>();
    p->SetDefaultWages(FDefaultWages->isChecked());
    p->SetDefaultAllowance(FDefaultAllowance->isChecked());
    p->SetWorkingDaysOption(uint8_t(DaysOption()));
    // Wages with option 2 and 26 in the box stores 2 and 26; with option 1 the same 26 is dropped
    // and 0 is stored.
    p->SetCustomWorkingDays(DaysOption() == 2 ? FCustomDays->value() : 0);
    return TLeaveCalcAmountScript::GetScript(p);
}

void TfmLeaveCalcAmount::ModifySettings(bool value)
{
    // Must be set before DaysChanged, which reads it.
    FCanModify = value;
    FDefaultWages->setEnabled(value);
    FDefaultAllowance->setEnabled(value);
    for (QAbstractButton* b : FDays->buttons())
        b->setEnabled(value);
    DaysChanged();
}

// --- Carry forward --------------------------------------------------------------

TfmLeaveCalcBF::TfmLeaveCalcBF(QWidget* owner, const QString& scriptGUID, const QString& description, const QString& script, bool canModify,
    const QString& displayFormat, const IDataSnapBrokerPtr& broker)
    : TfmLeaveScriptEditor(owner, "fmLeaveCalcBF", QStringLiteral("Leave Calculate BF"), "Script.LP.LeaveCalcBF", scriptGUID, script, broker)
{
    (void)displayFormat; // the box shows the days as typed, exactly
    FMax = new QCheckBox(QStringLiteral("Carry Forward Leave Balance With Maximum Days"), this);
    FMax->setObjectName(QStringLiteral("edCFLeaveBalanceMax"));
    FCustomDays = new QLineEdit(QStringLiteral("5"), this);
    FCustomDays->setObjectName(QStringLiteral("edCustomDays"));
    // Typing is limited to ten digits before the point and eight after it, so 12.5 is accepted and
    // a minus sign is not. An empty box is accepted as well, and Generate handles that case.
    FCustomDays->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}(\\.\\d{0,8})?")), FCustomDays));
    FCustomDays->setMaximumWidth(120);
    auto* row = new QHBoxLayout;
    row->addWidget(FMax);
    row->addWidget(FCustomDays);
    row->addWidget(new QLabel(QStringLiteral("days"), this));
    row->addStretch(1);
    SettingsLayout()->addLayout(row);
    // Tests the modify flag as well as the check mark, because ShowSettings can toggle the box
    // before ModifySettings has run.
    connect(FMax, &QCheckBox::toggled, this, [this] { FCustomDays->setEnabled(FCanModify && FMax->isChecked()); });
    resize(560, 260);
    setMinimumSize(520, 220);
    Open(description, canModify);
}

void TfmLeaveCalcBF::ShowSettings(const QString& params)
{
    const auto p = std::make_shared<TScriptParams_CalcBF>(params);
    FMax->setChecked(p->GetCFLeaveBalanceMax());
    FCustomDays->setText(p->GetCustomDays().ToString(true));
}

QString TfmLeaveCalcBF::Generate()
{
    const auto p = std::make_shared<TScriptParams_CalcBF>();
    p->SetCFLeaveBalanceMax(FMax->isChecked());
    const QString days = FCustomDays->text().trimmed();
    // The typed number counts only while the maximum is checked. With 5 in the box and the mark
    // removed, a default TBcd is passed instead of 5, as it is for a blank box.
    p->SetCustomDays(FMax->isChecked() && !days.isEmpty() ? TBcd::Parse(days) : TBcd());
    return TLeaveCalcBFScript::GetScript(p);
}

void TfmLeaveCalcBF::ModifySettings(bool value)
{
    FCanModify = value;
    FMax->setEnabled(value);
    FCustomDays->setEnabled(value && FMax->isChecked());
}

// --- Entitlement policy ---------------------------------------------------------

namespace {
// Makes a new, empty set on each call. ShowSettings, AddBand and Generate address these fields by
// name, so a renamed field must change in all of them.
IMemDataSetPtr LeavePolicyRows()
{
    auto rows = TMemDataSet::New(QStringLiteral("Bands"));
    rows->AddField(NewFieldDef(QStringLiteral("YearFrom"), TFieldType::Integer));
    rows->AddField(NewFieldDef(QStringLiteral("YearTo"), TFieldType::Integer));
    rows->AddField(NewFieldDef(QStringLiteral("Days"), TFieldType::Decimal, 0, 8));
    return rows;
}
} // namespace

TfmLeaveEntitlePolicy::TfmLeaveEntitlePolicy(QWidget* owner, const QString& scriptGUID, const QString& description, const QString& script,
    bool canModify, const QString& displayFormat, const IDataSnapBrokerPtr& broker)
    : TfmLeaveScriptEditor(owner, "fmLeaveEntitlePolicy", QStringLiteral("Leave Entitlement Policy"), "Script.LP.LeaveEntitlement.Policy",
          scriptGUID, script, broker)
    , FDisplayFormat(displayFormat)
{
    auto* buttons = new QHBoxLayout;
    FAdd = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.NewDoc")), QStringLiteral("Add"), this);
    FAdd->setObjectName(QStringLiteral("btnAdd"));
    FDelete = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.DeleteDoc")), QStringLiteral("Delete"), this);
    FDelete->setObjectName(QStringLiteral("btnDelete"));
    buttons->addWidget(FAdd);
    buttons->addWidget(FDelete);
    buttons->addStretch(1);
    SettingsLayout()->addLayout(buttons);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gv"));
    FGrid->SetMultiSelect(true);
    FGrid->SetColumnsFitWidth(true);
    SettingsLayout()->addWidget(FGrid, 1);
    SettingsTakeTheHeight();
    // Open calls ShowSettings only when it finds settings to show. Without this call a new or
    // custom script would leave FModel null, and AddBand and Generate use it without a test.
    ShowSettings(QString());
    connect(FAdd, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { AddBand(); }); });
    connect(FDelete, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { DeleteSelectedBands(); }); });
    resize(560, 460);
    setMinimumSize(520, 400);
    Open(description, canModify);
}

TfmLeaveEntitlePolicy::~TfmLeaveEntitlePolicy()
{
    // The grid is a child widget and is destroyed only after this body, so it must let go of the
    // model first. The model has no parent and is deleted by hand.
    FGrid->SetModel(nullptr);
    delete FModel;
}

void TfmLeaveEntitlePolicy::ShowSettings(const QString& params)
{
    const auto p = std::make_shared<TScriptParams_EntitlePolicy>(params);
    auto rows = LeavePolicyRows();
    for (int i = 0; i < p->GetCount(); ++i) {
        const TEntitlePolicy band = p->GetItems(i);
        rows->Append();
        rows->SetValue(QStringLiteral("YearFrom"), TVariant(band.FromYear));
        rows->SetValue(QStringLiteral("YearTo"), TVariant(band.ToYear));
        rows->SetValue(QStringLiteral("Days"), TVariant(band.Days));
        rows->Post();
    }
    // Detach before delete, so that the grid never holds a dead model. On the first call FModel is
    // null and the delete does nothing.
    FGrid->SetModel(nullptr);
    delete FModel;
    FModel = new TDataSetGridModel(rows);
    TGridColumn from;
    from.FieldName = QStringLiteral("YearFrom");
    from.Caption = QStringLiteral("Year From");
    from.Footer = TGridFooterKind::Count;
    TGridColumn to;
    to.FieldName = QStringLiteral("YearTo");
    to.Caption = QStringLiteral("Year To");
    TGridColumn days;
    days.FieldName = QStringLiteral("Days");
    days.Caption = QStringLiteral("Days");
    days.DisplayFormat = FDisplayFormat;
    FModel->SetColumns({ from, to, days });
    // FCanModify is false during construction, so the grid starts read-only until ModifySettings
    // lifts it.
    FModel->SetReadOnly(!FCanModify);
    FGrid->SetModel(FModel);
    // Qt gives a view a new selection model with each model set, so this connection has to be made
    // again after every SetModel.
    connect(FGrid->Table()->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateDelete(); });
    UpdateDelete();
}

void TfmLeaveEntitlePolicy::AddBand()
{
    if (!FCanModify)
        return;
    const IMemDataSetPtr rows = FModel->Rows();
    rows->Append();
    rows->SetValue(QStringLiteral("YearFrom"), TVariant(0));
    rows->SetValue(QStringLiteral("YearTo"), TVariant(0));
    rows->SetValue(QStringLiteral("Days"), TVariant(TBcd::Parse(u"0")));
    rows->Post();
    // The row was added to the data set behind the model's back; the model must catch up before
    // RowCount can point at the new last row.
    FModel->Refresh();
    FGrid->SetCurrentRow(FModel->RowCount() - 1);
}

void TfmLeaveEntitlePolicy::DeleteSelectedBands()
{
    if (!FCanModify)
        return;
    std::vector<int> rows = FGrid->SelectedSourceRows();
    // Deletes from the highest row down so that the remaining numbers stay valid. With rows 1 and
    // 3 selected, deleting 1 first would move the old row 3 to 2, and the wrong band would go.
    std::sort(rows.rbegin(), rows.rend());
    const IMemDataSetPtr data = FModel->Rows();
    for (const int r : rows) {
        data->SetRecNo(r);
        data->Delete();
    }
    FModel->Refresh();
    // Called directly, so the button's state does not depend on the refresh emitting
    // selectionChanged.
    UpdateDelete();
}

void TfmLeaveEntitlePolicy::UpdateDelete()
{
    FDelete->setEnabled(FCanModify && !FGrid->SelectedRows().empty());
}

QString TfmLeaveEntitlePolicy::Generate()
{
    const auto p = std::make_shared<TScriptParams_EntitlePolicy>();
    const IMemDataSetPtr rows = FModel->Rows();
    // Bands enter the script in data set order, and a set without rows passes none. The loop moves
    // the current record of the set the grid shows.
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const auto value = [&](const char* field) { return rows->FieldByName(QLatin1String(field))->AsVariant(); };
        const TVariant days = value("Days");
        // A cleared cell counts as 0: a row with 1, an empty Year To and 7.5 becomes the band (1,
        // 0, 7.5).
        p->Add(TEntitlePolicy(value("YearFrom").IsNull() ? 0 : value("YearFrom").AsInteger(), value("YearTo").IsNull() ? 0 : value("YearTo").AsInteger(),
            days.IsNull() ? TBcd::Parse(u"0") : days.AsBcd()));
    }
    return TLeaveEntitlePolicyScript::GetScript(p);
}

void TfmLeaveEntitlePolicy::ModifySettings(bool value)
{
    FCanModify = value;
    FAdd->setEnabled(value);
    if (FModel)
        FModel->SetReadOnly(!value);
    UpdateDelete();
}
