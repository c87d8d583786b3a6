#include "TA.OTRule.fm.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "Dialog.Service.h"
#include "Leave.Script.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.ResStr.TA.h"
#include "TA.OTRule.h"
#include "TA.Time.Box.h"
#include "UI.Icons.h"

// --- The settings both kinds share -------------------------------------------

TfmOTRuleSettings::TfmOTRuleSettings(QWidget* owner, const char* objectName, const IDataSnapBrokerPtr& broker)
    : QWidget(owner)
{
    setObjectName(QLatin1String(objectName));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FRows = new QGridLayout;
    FRows->setColumnStretch(5, 1);
    FMinOT = new QSpinBox(this);
    FMinOT->setObjectName(QStringLiteral("edMinOT"));
    FMinOT->setRange(-1440, 1440);
    FMinOT->setSuffix(QStringLiteral(" min"));
    FRows->addWidget(new QLabel(QStringLiteral("Min OT"), this), 0, 0);
    FRows->addWidget(FMinOT, 0, 1);
    const ILookupPropPtr overtime
        = broker && TLookupFactory::IsRegistered(QStringLiteral("Overtime.LP")) ? TLookupFactory::NewLP(QStringLiteral("Overtime.LP")) : nullptr;
    for (int i = 0; i < 3; ++i) {
        auto* ot = new TLookupEdit(this);
        ot->setObjectName(QStringLiteral("edOT%1").arg(i + 1));
        ot->setMinimumWidth(220);
        if (overtime)
            ot->SetLookup(i == 0 ? overtime : TLookupFactory::NewLP(QStringLiteral("Overtime.LP")), broker);
        FOT[i] = ot;
        auto* reset = new QToolButton(this);
        reset->setObjectName(QStringLiteral("btnReset%1").arg(i + 1));
        reset->setIcon(TUIIcons::ThemeIcon(QStringLiteral("TimeAttendance.Bin")));
        reset->setToolTip(QStringLiteral("Clear the row"));
        FReset[i] = reset;
        const int n = i + 1;
        connect(reset, &QToolButton::clicked, this, [this, n] {
            ResetRow(n);
            UpdateResets();
        });
        connect(ot, &TLookupEdit::ValueChanged, this, [this] { UpdateResets(); });
    }
    layout->addLayout(FRows);
    FAllowAdHoc = new QCheckBox(QStringLiteral("Allow AdHoc OT"), this);
    FAllowAdHoc->setObjectName(QStringLiteral("cbAllowAdHoc"));
    layout->addWidget(FAllowAdHoc);
    layout->addStretch(1);
}

void TfmOTRuleSettings::AddRow(int n, const QString& caption, QWidget* input)
{
    const int row = n + 1;
    FRows->addWidget(new QLabel(caption, this), row, 0);
    FRows->addWidget(input, row, 1);
    FRows->addWidget(new QLabel(QStringLiteral("OT %1").arg(n), this), row, 2);
    FRows->addWidget(FOT[n - 1], row, 3);
    FRows->addWidget(FReset[n - 1], row, 4);
}

bool TfmOTRuleSettings::AllowAdHoc() const { return FAllowAdHoc->isChecked(); }
int TfmOTRuleSettings::MinOT() const { return FMinOT->value(); }
QString TfmOTRuleSettings::OT(int n) const { return FOT[n - 1]->Value().trimmed(); }
void TfmOTRuleSettings::SetAllowAdHoc(bool value) { FAllowAdHoc->setChecked(value); }
void TfmOTRuleSettings::SetMinOT(int value) { FMinOT->setValue(value); }

void TfmOTRuleSettings::SetOT(int n, const QString& code)
{
    FOT[n - 1]->SetValue(code);
    UpdateResets();
}

bool TfmOTRuleSettings::ResetShown(int n) const
{
    return !FReset[n - 1]->isHidden();
}

void TfmOTRuleSettings::UpdateResets()
{
    for (int n = 1; n <= 3; ++n)
        FReset[n - 1]->setVisible(RowHolds(n));
}

void TfmOTRuleSettings::SetCanModify(bool value)
{
    FMinOT->setEnabled(value);
    FAllowAdHoc->setEnabled(value);
    for (int i = 0; i < 3; ++i) {
        FOT[i]->setEnabled(value);
        FReset[i]->setEnabled(value);
    }
    ModifyInputs(value);
}

void TfmOTRuleSettings::ValidateMinOT() const
{
    if (MinOT() < 0)
        RaiseResString(rc_MinOTCannotBeLessThanZero);
}

QLineEdit* TfmOTRuleSettings::NewTimeBox(QWidget* owner, const QString& name)
{
    auto* box = new QLineEdit(owner);
    box->setObjectName(name);
    box->setPlaceholderText(QStringLiteral("-"));
    box->setMaximumWidth(110);
    return box;
}

std::optional<TDateTime> TfmOTRuleSettings::TimeOf(const QLineEdit* box)
{
    return TTATimeBox::Parse(box->text());
}

void TfmOTRuleSettings::ShowTime(QLineEdit* box, std::optional<TDateTime> value)
{
    box->setText(value ? TTATimeBox::Text(TVariant(*value)) : QString());
}

// --- Clock Time ------------------------------------------------------------------

TfmOTRuleClockTime::TfmOTRuleClockTime(QWidget* owner, const IDataSnapBrokerPtr& broker)
    : TfmOTRuleSettings(owner, "fmOTRuleClockTime", broker)
{
    FMaxOT = new QSpinBox(this);
    FMaxOT->setObjectName(QStringLiteral("edMaxOT"));
    FMaxOT->setRange(-1440, 1440);
    FMaxOT->setSuffix(QStringLiteral(" min"));
    Rows()->addWidget(new QLabel(QStringLiteral("Max OT"), this), 1, 0);
    Rows()->addWidget(FMaxOT, 1, 1);
    for (int n = 1; n <= 3; ++n) {
        FOTStart[n - 1] = NewTimeBox(this, QStringLiteral("edOTStart%1").arg(n));
        AddRow(n, QStringLiteral("OT Start %1").arg(n), FOTStart[n - 1]);
        connect(FOTStart[n - 1], &QLineEdit::textChanged, this, [this] { UpdateResets(); });
    }
    UpdateResets();
}

int TfmOTRuleClockTime::MaxOT() const { return FMaxOT->value(); }
void TfmOTRuleClockTime::SetMaxOT(int value) { FMaxOT->setValue(value); }
std::optional<TDateTime> TfmOTRuleClockTime::OTStart(int n) const { return TimeOf(FOTStart[n - 1]); }
void TfmOTRuleClockTime::SetOTStart(int n, std::optional<TDateTime> value) { ShowTime(FOTStart[n - 1], value); }

bool TfmOTRuleClockTime::RowHolds(int n) const
{
    return !FOTStart[n - 1]->text().trimmed().isEmpty() || !OT(n).isEmpty();
}

void TfmOTRuleClockTime::ResetRow(int n)
{
    FOTStart[n - 1]->clear();
    SetOT(n, QString());
}

void TfmOTRuleClockTime::ModifyInputs(bool value)
{
    FMaxOT->setEnabled(value);
    for (QLineEdit* box : FOTStart)
        box->setReadOnly(!value);
}

void TfmOTRuleClockTime::Validate() const
{
    ValidateMinOT();
    if (MaxOT() <= 0)
        RaiseResString(rc_MaxOTCannotBeLessThanEqualZero, { QString() });
    for (int n = 1; n <= 3; ++n) {
        const bool start = OTStart(n).has_value();
        const bool code = !OT(n).isEmpty();
        if (!start && code)
            RaiseResString(rc_OTStartCannotBeEmpty, { n });
        if (start && !code)
            RaiseResString(rc_OTCannotBeEmpty, { n });
    }
}

// --- Tier ------------------------------------------------------------------------

TfmOTRuleTier::TfmOTRuleTier(QWidget* owner, const IDataSnapBrokerPtr& broker)
    : TfmOTRuleSettings(owner, "fmOTRuleTier", broker)
{
    FOTStart = NewTimeBox(this, QStringLiteral("edOTStart"));
    Rows()->addWidget(new QLabel(QStringLiteral("OT Start"), this), 1, 0);
    Rows()->addWidget(FOTStart, 1, 1);
    for (int n = 1; n <= 3; ++n) {
        auto* max = new QSpinBox(this);
        max->setObjectName(QStringLiteral("edMaxOT%1").arg(n));
        max->setRange(-1440, 1440);
        max->setSuffix(QStringLiteral(" min"));
        FMaxOT[n - 1] = max;
        AddRow(n, QStringLiteral("Max OT %1").arg(n), max);
        connect(max, &QSpinBox::valueChanged, this, [this] { UpdateResets(); });
    }
    UpdateResets();
}

int TfmOTRuleTier::MaxOT(int n) const { return FMaxOT[n - 1]->value(); }
void TfmOTRuleTier::SetMaxOT(int n, int value) { FMaxOT[n - 1]->setValue(value); }
std::optional<TDateTime> TfmOTRuleTier::OTStart() const { return TimeOf(FOTStart); }
void TfmOTRuleTier::SetOTStart(std::optional<TDateTime> value) { ShowTime(FOTStart, value); }

bool TfmOTRuleTier::RowHolds(int n) const
{
    return MaxOT(n) != 0 || !OT(n).isEmpty();
}

void TfmOTRuleTier::ResetRow(int n)
{
    FMaxOT[n - 1]->setValue(0);
    SetOT(n, QString());
}

void TfmOTRuleTier::ModifyInputs(bool value)
{
    FOTStart->setReadOnly(!value);
    for (QSpinBox* max : FMaxOT)
        max->setEnabled(value);
}

void TfmOTRuleTier::Validate() const
{
    ValidateMinOT();
    for (int n = 1; n <= 3; ++n) {
        const bool code = !OT(n).isEmpty();
        if (MaxOT(n) != 0 && !code)
            RaiseResString(rc_OTCannotBeEmpty, { n });
        if (MaxOT(n) <= 0 && code)
            RaiseResString(rc_MaxOTCannotBeLessThanEqualZero, { QString::number(n) });
    }
    // The tiers are counted from the OT start: a rule without one could not
    // be made.
    if (!OTStart())
        RaiseResString(rc_OTStartOfTierCannotBeEmpty);
}

// --- The dialog ------------------------------------------------------------------

TfmOTRule::TfmOTRule(QWidget* owner, const QString& scriptGUID, const QString& description, const QString& script, bool canModify,
    const QString& ot1, const QString& ot2, const QString& ot3, int minOT, const IDataSnapBrokerPtr& broker)
    : QDialog(owner)
    , FScriptGUID(scriptGUID)
    , FScript(script)
    , FCanModify(canModify)
    , FMinOT(minOT)
    , FOT { ot1, ot2, ot3 }
    , FBroker(broker ? broker : TAppSession::Broker())
{
    setObjectName(QStringLiteral("fmOTRule"));
    setWindowTitle(QStringLiteral("OT Rule"));
    auto* layout = new QVBoxLayout(this);
    auto* options = new QHBoxLayout;
    FStandard = new QRadioButton(QStringLiteral("Standard Rule"), this);
    FStandard->setObjectName(QStringLiteral("rbStandard"));
    FCustom = new QRadioButton(QStringLiteral("Custom Rule"), this);
    FCustom->setObjectName(QStringLiteral("rbCustom"));
    options->addWidget(FStandard);
    options->addWidget(FCustom);
    options->addStretch(1);
    layout->addLayout(options);
    auto* head = new QFormLayout;
    FTypeLabel = new QLabel(QStringLiteral("Type"), this);
    FType = new QComboBox(this);
    FType->setObjectName(QStringLiteral("edRuleType"));
    FType->addItem(LoadResString(rc_OTClockTime));
    FType->addItem(LoadResString(rc_OTTier));
    FType->setCurrentIndex(-1);
    FType->setMinimumWidth(160);
    head->addRow(FTypeLabel, FType);
    FDescriptionLabel = new QLabel(QStringLiteral("Description"), this);
    FDescription = new QLineEdit(this);
    FDescription->setObjectName(QStringLiteral("edDescription"));
    FDescription->setMaxLength(200);
    head->addRow(FDescriptionLabel, FDescription);
    FCustomLabel = new QLabel(QStringLiteral("Custom Rule"), this);
    FCustomRule = new TLookupEdit(this);
    FCustomRule->setObjectName(QStringLiteral("edCustomRule"));
    if (FBroker && TLookupFactory::IsRegistered(QStringLiteral("Script.LP.OTRule")))
        FCustomRule->SetLookup(TLookupFactory::NewLP(QStringLiteral("Script.LP.OTRule")), FBroker);
    head->addRow(FCustomLabel, FCustomRule);
    layout->addLayout(head);
    FPanel = new QGroupBox(this);
    FPanel->setObjectName(QStringLiteral("pnlRule"));
    new QVBoxLayout(FPanel);
    layout->addWidget(FPanel, 1);
    auto* buttons = new QDialogButtonBox(this);
    FOK = buttons->addButton(QDialogButtonBox::Ok);
    FOK->setObjectName(QStringLiteral("btnOK"));
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    connect(FOK, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { Confirm(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(FStandard, &QRadioButton::toggled, this, [this] { OptionChanged(); });
    connect(FCustom, &QRadioButton::toggled, this, [this] { OptionChanged(); });
    connect(FType, &QComboBox::currentIndexChanged, this, [this] { TypeChanged(); });
    resize(640, 360);
    setMinimumSize(600, 330);

    ScriptToScreen(description);
    ApplyCanModify();
    if (FStandard->isChecked())
        if (TfmOTRuleSettings* s = Settings()) {
            s->SetMinOT(FMinOT);
            for (int n = 1; n <= 3; ++n)
                s->SetOT(n, FOT[n - 1]);
        }
}

void TfmOTRule::ScriptToScreen(const QString& description)
{
    FIsOrigCustomScript = false;
    QString params;
    if (!FScriptGUID.trimmed().isEmpty() && TScriptMD5Checker::IsMatch(FScript))
        params = LeaveScript::ParamsText(FScript);
    if (params.isEmpty()) {
        if (FScriptGUID.trimmed().isEmpty()) {
            FStandard->setChecked(true);
            SetRuleType(or_ClockTime);
        } else {
            FCustom->setChecked(true);
            FCustomRule->SetValue(FScriptGUID.trimmed());
            FIsOrigCustomScript = true;
        }
    } else {
        FStandard->setChecked(true);
        const TOTRuleType type = TWorkOTRule_Type::GetType(params);
        SetRuleType(type);
        if (type == or_ClockTime) {
            const TScriptParams_OTRule_ClockTime p(params);
            FClockTime->SetAllowAdHoc(p.GetAllowAdHoc());
            FClockTime->SetMaxOT(p.GetMaxOT());
            FClockTime->SetOTStart(1, p.GetOTStart1());
            FClockTime->SetOTStart(2, p.GetOTStart2());
            FClockTime->SetOTStart(3, p.GetOTStart3());
        } else {
            const TScriptParams_OTRule_Tier p(params);
            FTier->SetAllowAdHoc(p.GetAllowAdHoc());
            FTier->SetOTStart(p.GetOTStart());
            FTier->SetMaxOT(1, p.GetMaxOT1());
            FTier->SetMaxOT(2, p.GetMaxOT2());
            FTier->SetMaxOT(3, p.GetMaxOT3());
        }
        FDescription->setText(description);
    }
    OptionChanged();
}

int TfmOTRule::RuleType() const
{
    return FType->currentIndex();
}

void TfmOTRule::SetRuleType(int type)
{
    if (FType->currentIndex() == type)
        TypeChanged();
    else
        FType->setCurrentIndex(type);
}

TfmOTRuleSettings* TfmOTRule::Settings() const
{
    if (RuleType() == or_ClockTime)
        return FClockTime;
    if (RuleType() == or_Tier)
        return FTier;
    return nullptr;
}

void TfmOTRule::TypeChanged()
{
    const int type = RuleType();
    if (type == or_ClockTime && !FClockTime) {
        FClockTime = new TfmOTRuleClockTime(FPanel, FBroker);
        FPanel->layout()->addWidget(FClockTime);
    } else if (type == or_Tier && !FTier) {
        FTier = new TfmOTRuleTier(FPanel, FBroker);
        FPanel->layout()->addWidget(FTier);
    }
    if (FClockTime)
        FClockTime->setVisible(type == or_ClockTime);
    if (FTier)
        FTier->setVisible(type == or_Tier);
    if (TfmOTRuleSettings* s = Settings()) {
        s->SetMinOT(FMinOT);
        for (int n = 1; n <= 3; ++n)
            s->SetOT(n, FOT[n - 1]);
        s->SetCanModify(FCanModify);
    }
}

void TfmOTRule::OptionChanged()
{
    const bool standard = FStandard->isChecked();
    FTypeLabel->setVisible(standard);
    FType->setVisible(standard);
    FDescriptionLabel->setVisible(standard);
    FDescription->setVisible(standard);
    FPanel->setVisible(standard);
    FCustomLabel->setVisible(!standard);
    FCustomRule->setVisible(!standard);
    // A custom rule is one box: the dialog shrinks to it rather than keep the
    // standard rule's empty room.
    setMinimumSize(600, standard ? 330 : 0);
    if (!standard)
        resize(width(), sizeHint().height());
}

void TfmOTRule::ApplyCanModify()
{
    FStandard->setEnabled(FCanModify);
    FCustom->setEnabled(FCanModify);
    FCustomRule->setEnabled(FCanModify);
    FType->setEnabled(FCanModify);
    FDescription->setEnabled(FCanModify);
    FOK->setEnabled(FCanModify);
    if (TfmOTRuleSettings* s = Settings())
        s->SetCanModify(FCanModify);
}

QString TfmOTRule::Description() const
{
    return FDescription->text();
}

bool TfmOTRule::IsCustom() const
{
    return FCustom->isChecked();
}

bool TfmOTRule::IsStandard() const
{
    return FStandard->isChecked();
}

void TfmOTRule::Confirm()
{
    if (!FOK->isEnabled())
        return;
    if (IsCustom()) {
        const QString chosen = FCustomRule->Value().trimmed();
        if (chosen.isEmpty())
            RaiseResString(rc_PleaseSelectACustomRule);
        FScriptGUID = chosen;
        accept();
        return;
    }
    TfmOTRuleSettings* settings = Settings();
    if (!settings) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, LoadResString(rc_PleaseSelectAStandardRule));
        return;
    }
    settings->Validate();
    if (RuleType() == or_ClockTime) {
        const auto p = std::make_shared<TScriptParams_OTRule_ClockTime>();
        p->SetAllowAdHoc(FClockTime->AllowAdHoc());
        p->SetMaxOT(FClockTime->MaxOT());
        if (const auto t = FClockTime->OTStart(1))
            p->SetOTStart1(*t);
        if (const auto t = FClockTime->OTStart(2))
            p->SetOTStart2(*t);
        if (const auto t = FClockTime->OTStart(3))
            p->SetOTStart3(*t);
        p->SetOTRuleOption(or_ClockTime);
        FScript = TWorkOTRule_Script::GetScript(IScriptParams_OTRule_ClockTimePtr(p));
    } else {
        const auto p = std::make_shared<TScriptParams_OTRule_Tier>();
        p->SetAllowAdHoc(FTier->AllowAdHoc());
        if (const auto t = FTier->OTStart())
            p->SetOTStart(*t);
        p->SetMaxOT1(FTier->MaxOT(1));
        p->SetMaxOT2(FTier->MaxOT(2));
        p->SetMaxOT3(FTier->MaxOT(3));
        p->SetOTRuleOption(or_Tier);
        FScript = TWorkOTRule_Script::GetScript(IScriptParams_OTRule_TierPtr(p));
    }
    FMinOT = settings->MinOT();
    for (int n = 1; n <= 3; ++n)
        FOT[n - 1] = settings->OT(n);
    if (FDescription->text().trimmed().isEmpty())
        FDescription->setText(QStringLiteral("%1 %2").arg(LoadResString(rc_SystemGenerateScript),
            QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat)));
    accept();
}
