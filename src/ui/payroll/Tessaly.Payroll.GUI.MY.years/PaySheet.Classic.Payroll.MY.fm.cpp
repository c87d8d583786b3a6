/*
 * Lays out the main page of a pay sheet for one of three eras and shows a record on it. The
 * constructor describes the figures in tables, and Column turns these into widgets and lists each
 * value with its field in FValues. BindEditors then walks that list to tie the widgets to the
 * binder's record, so it depends on the constructor having filled it. From there RefreshFromRecord
 * runs on record changes, finished edits and the return to browsing, and it updates colours,
 * visibility and the tax line. Menu items and links carry object names by which commands can find
 * them.
 */
#include "PaySheet.Classic.Payroll.MY.fm.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "BO.h"
#include "Entry.FormSet.h"
#include "Payroll.MY.Common.h"

namespace {

// Text colours of the three columns. The 2008 layout has its own pair for earnings and deductions
// and shares the employer grey.
const QColor kClassicEarnings(6, 46, 191);
const QColor kClassicDeductions(175, 0, 38);
const QColor kClassicEmployer(120, 120, 120);
const QColor kClassicNetPay(0, 83, 0);
const QColor kClassicEarnings2008(0, 0, 183);
const QColor kClassicDeductions2008(108, 0, 0);

QString ClassicMethodName(const TVariant& method)
{
    // A null method counts as method 0, the first entry of the table. A negative number, or one at
    // or past the table's size, gives an empty name instead of reading outside it.
    const int i = method.IsNull() ? 0 : method.AsInteger();
    return i >= 0 && i < int(c_STDCalculators.size()) ? QString::fromUtf16(c_STDCalculators[size_t(i)]) : QString();
}

// A missing or unfilled record reads as false, so callers can pass the result of Find unchecked.
bool ClassicFlag(const IBOPtr& info, const char* field)
{
    return info && info->IsFilled() && info->GetFieldValue(QLatin1String(field)).AsBoolean();
}

} // namespace

void PaySheetPageLook(QWidget* page)
{
    // A child widget does not paint its own Window colour unless this is on, so the palette change
    // below would not show without it.
    page->setAutoFillBackground(true);
    QPalette p = page->palette();
    p.setColor(QPalette::Window, QColor(246, 247, 252));
    page->setPalette(p);
    QFont f = page->font();
    f.setFamily(QStringLiteral("Segoe UI"));
    page->setFont(f);
}

// Static so that the EPF and PCB pages can paint their amounts in the same two colours.
QColor TPaySheet_Classic_Payroll_MY_fm::OverrideColor(bool overridden)
{
    return overridden ? QColor(255, 255, 128) : QColor(Qt::white);
}

QString TPaySheet_Classic_Payroll_MY_fm::TaxInfoText(const QString& taxCategory, const TVariant& masterMethod, const TVariant& runMethod)
{
    // The run's own method wins. Only when it is null is the master's used, and the asterisk marks
    // that: category X with run method M reads "X (M)", while the same method taken from the
    // master reads "X (*M)".
    const QString method = runMethod.IsNull() ? QStringLiteral("*") + ClassicMethodName(masterMethod) : ClassicMethodName(runMethod);
    // Both values go in through one arg call, so a percent sign inside the category is not taken
    // for a marker.
    return QStringLiteral("%1 (%2)").arg(taxCategory, method);
}

TPaySheet_Classic_Payroll_MY_fm::TPaySheet_Classic_Payroll_MY_fm(TEra era, QWidget* owner)
    : QWidget(owner)
    , FEra(era)
    , FPopup(new QMenu(this))
{
    const bool y2008 = era == TEra::Y2008;
    const bool eis = era == TEra::Y2018;
    setObjectName(y2008 ? QStringLiteral("PaySheet_Classic_Payroll_MY2008_fm")
            : eis       ? QStringLiteral("PaySheet_Classic_Payroll_MY2018_fm")
                        : QStringLiteral("PaySheet_Classic_Payroll_MY2009_fm"));
    setWindowTitle(QStringLiteral("Pay Sheet"));
    PaySheetPageLook(this);
    y2008 ? setMinimumSize(625, 297) : setMinimumSize(737, 305);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 6, 8, 6);
    outer->setSpacing(4);
    auto* head = new QHBoxLayout;
    FName = new QLabel(this);
    // The object name differs by era, but BindEditors ties this label to the field "Name" in all
    // of them.
    FName->setObjectName(y2008 ? QStringLiteral("edEmployeeCode") : QStringLiteral("edEmployeeName"));
    QFont bold = FName->font();
    bold.setBold(true);
    FName->setFont(bold);
    FName->setStyleSheet(QStringLiteral("color: rgb(0,83,0);"));
    head->addWidget(FName);
    head->addStretch();
    // The 2008 layout has neither of these labels, and RefreshFromRecord returns early for that
    // era before it would fill them.
    if (!y2008) {
        FTaxInfo = new QLabel(this);
        FTaxInfo->setObjectName(QStringLiteral("lbTaxInfo"));
        FTaxInfo->setFont(bold);
        FTaxInfo->setStyleSheet(QStringLiteral("color: rgb(0,128,0);"));
        head->addWidget(FTaxInfo);
        head->addSpacing(16);
        FDescription = new QLabel(this);
        FDescription->setObjectName(QStringLiteral("lbDescription"));
        FDescription->setFont(bold);
        FDescription->setStyleSheet(QStringLiteral("color: rgb(0,128,0);"));
        head->addWidget(FDescription);
    }
    outer->addLayout(head);

    // Each entry gives the caption, the link's object name, the value's object name, the record
    // field and whether the value is typed. A null link makes the caption a plain label. The order
    // of the entries, with those pushed later, is the order of the rows.
    std::vector<TFigure> earnings {
        { y2008 ? "Wa&ges:" : "Wages:", "cmdWages", "edWages", "WA", true },
        { "Allowance:", "cmdAllowance", "edAllowance", "AL", true },
        { "Overtime:", "cmdOvertime", "edOvertime", "OT", true },
        { "Commission:", "cmdCommission", "edCommission", "CO", true },
        { "Claims:", "cmdClaim", "edClaims", "CL", true },
    };
    if (y2008)
        earnings.push_back({ "Paid Leave:", "cmdPaidLeave", "edPaidLeave", "PL", true });
    earnings.push_back({ "Director Fees:", "cmdDirector", "edDirector", "DT", true });
    earnings.push_back({ "Bonus:", "cmdBonus", "edBonus", "BO", true });
    if (!y2008) {
        earnings.push_back({ "Others:", "cmdOtherPay", "edOtherPay", "OtherPay", false });
        earnings.push_back({ "Advance Paid:", "cmdAdvancePaid", "edAdvancePaid", "AA", true });
    }
    earnings.push_back({ "Gross Pay:", nullptr, "edGrossPay", "GP", false });

    std::vector<TFigure> deductions {
        { y2008 ? "L&oan:" : "Loan:", "cmdLoan", "edLoan", "LO", true },
        { "Deduction:", "cmdDeduction", "edDeduction", "DE", true },
        y2008 ? TFigure { "EPF:", nullptr, "edEmployeeEPF", "EE", true } : TFigure { "EPF:", "cmdEPF", "edEE", "EE", false },
        { "SOCSO:", nullptr, "edEmployeeSOCSO", "SE", true },
    };
    if (eis)
        deductions.push_back({ "EIS:", nullptr, "edEmployeeEIS", "IE", true });
    deductions.push_back({ "CP38:", "cmdCP38", "edCP38", "TP", true });
    deductions.push_back({ "Unpaid Leave:", "cmdUnpaidLeave", "edUnpaidLeave", "UL", true });
    if (!y2008)
        deductions.push_back({ "Advance Deduct:", "cmdAdvanceDeduct", "edAdvanceDeduct", "AD", false });
    deductions.push_back({ "Gross Deduct:", nullptr, "edGrossDeduct", "GD", false });

    std::vector<TFigure> employer {
        { "Emplo&yer EPF:", nullptr, "edEmployerEPF", "ER", true },
        { "Employer SOCSO:", nullptr, "edEmployerSOCSO", "SR", true },
    };
    if (eis)
        employer.push_back({ "Employer EIS:", nullptr, "edEmployerEIS", "IR", true });
    // The 2008 layout lists the parts of the PCB and their total in separate rows, with the
    // monthly part typed. The later ones show the total alone behind a link.
    if (y2008) {
        employer.push_back({ "PCB Monthly :", nullptr, "edPCB", "PC", true });
        employer.push_back({ "PCB Bonus :", nullptr, "edPCBBonus", "PB", false });
        employer.push_back({ "PCB Director Fees :", nullptr, "edPCBDirector", "PD", false });
        employer.push_back({ "PCB Total :", nullptr, "edTotalPCB", "TotalPCB", false });
        employer.push_back({ "Gross Net Pay:", nullptr, "edGrossNetPay", "GN", false });
    } else {
        employer.push_back({ "Tax Benefit:", "cmdTaxBenefit", "edTB", "TB", false });
        employer.push_back({ "Optional Tax Relief:", "cmdTaxDeduction", "edTD", "TD", false });
        employer.push_back({ "Gross Zakat:", nullptr, "edZA", "ZA", false });
        employer.push_back({ "PCB", "cmdPCB", "edTotalPCB", "TotalPCB", false });
    }

    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    columns->addWidget(Column(earnings, y2008 ? kClassicEarnings2008 : kClassicEarnings));
    columns->addWidget(Column(deductions, y2008 ? kClassicDeductions2008 : kClassicDeductions));
    columns->addWidget(Column(employer, kClassicEmployer));
    outer->addLayout(columns);

    auto* foot = new QHBoxLayout;
    if (!y2008)
        foot->addWidget(Link("cmdPrint", QStringLiteral("Print PCB"), kClassicEmployer));
    foot->addStretch();
    auto* adjustment = new QLabel(y2008 ? QStringLiteral("(Adjustment)") : QStringLiteral("Adjustment"), this);
    adjustment->setObjectName(QStringLiteral("lbAdjustment"));
    adjustment->setStyleSheet(QStringLiteral("color: red;"));
    foot->addWidget(adjustment);
    auto* aj = new QLineEdit(this);
    aj->setObjectName(QStringLiteral("edAdjustment"));
    aj->setAlignment(Qt::AlignRight);
    aj->setFixedWidth(100);
    // The adjustment and the net pay stand outside the columns, so they are added to FValues by
    // hand; without this BindEditors would pass them over.
    FValues.emplace_back(aj, QStringLiteral("AJ"));
    foot->addWidget(aj);
    foot->addSpacing(16);
    auto* netFrame = new QFrame(this);
    // QLabel derives from QFrame, so this selector also reaches the caption and the amount inside
    // the frame, not just the frame itself.
    netFrame->setStyleSheet(QStringLiteral("QFrame { background: rgb(166,255,199); border-radius: 8px; }"));
    auto* netLayout = new QHBoxLayout(netFrame);
    netLayout->setContentsMargins(10, 4, 10, 4);
    auto* netCaption = new QLabel(y2008 ? QStringLiteral("Net Pay:") : QStringLiteral("NET PAY"), netFrame);
    netCaption->setObjectName(QStringLiteral("lbNetPay"));
    netCaption->setFont(bold);
    netCaption->setStyleSheet(QStringLiteral("color: rgb(0,83,0);"));
    auto* net = new QLabel(netFrame);
    net->setObjectName(QStringLiteral("edNetPay"));
    net->setFont(bold);
    net->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    net->setMinimumWidth(100);
    net->setStyleSheet(QStringLiteral("color: rgb(0,83,0);"));
    FValues.emplace_back(net, QStringLiteral("NP"));
    netLayout->addWidget(netCaption);
    netLayout->addWidget(net);
    foot->addWidget(netFrame);
    outer->addLayout(foot);

    // The page's menu, in the order of its links; the items act only
    // through the commands bound to them.
    const bool full = !y2008;
    AddMenuItem(FPopup, "cmdOpenWA", "Open Wages");
    AddMenuItem(FPopup, "cmdOpenAL", "Open Allowance");
    AddMenuItem(FPopup, "cmdOpenOT", "Open Overtime");
    AddMenuItem(FPopup, "cmdOpenCO", "Open Commission");
    AddMenuItem(FPopup, "cmdOpenCL", "Open Claims");
    AddMenuItem(FPopup, "cmdOpenPL", "Open Paid Leave");
    AddMenuItem(FPopup, "cmdOpenDT", "Open Director Fees");
    AddMenuItem(FPopup, "cmdOpenBO", "Open Bonus");
    if (full)
        AddMenuItem(FPopup, "cmdOpenCP", "Open Employment Loss Compensation");
    AddMenuItem(FPopup, "cmdOpenBorneAllowance", "Open Payment Borne By Employer");
    if (full)
        AddMenuItem(FPopup, "cmdOpenAA", "Open Advance Paid");
    FPopup->addSeparator();
    AddMenuItem(FPopup, "cmdOpenLO", "Open Loan");
    AddMenuItem(FPopup, "cmdOpenDE", "Open Deduction");
    AddMenuItem(FPopup, "cmdOpenTP", "Open CP38");
    AddMenuItem(FPopup, "cmdOpenUL", "Open Unpaid Leave");
    if (full) {
        AddMenuItem(FPopup, "cmdOpenAD", "Open Advance Deduct");
        FPopup->addSeparator();
        AddMenuItem(FPopup, "cmdOpenTB", "Open Tax Benefit");
        AddMenuItem(FPopup, "cmdOpenTD", "Open Optional Tax Relief");
    }
    FPopup->addSeparator();
    AddMenuItem(FPopup, "cmdOpenPayrollInfo", "Open Payroll Info");
    if (full)
        AddMenuItem(FPopup, "cmdOpenChild", "Open Child");
    AddMenuItem(FPopup, "cmdOpenAllDetails", "Open All Details");
    FPopup->addSeparator();
    AddMenuItem(FPopup, "cmdReset", full ? "Delete + Reprocess" : "Reset");
    if (full)
        AddMenuItem(FPopup, "cmdRecalcContrib", eis ? "Recalculate EPF, SOCSO, PCB, EIS" : "Recalculate EPF, SOCSO, PCB");
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the page's own coordinates and has to be mapped to the screen, which
    // is what popup expects.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { FPopup->popup(mapToGlobal(at)); });
    if (full) {
        FOthers = new QMenu(this);
        AddMenuItem(FOthers, "miOpenPL", "Open Paid Leave");
        AddMenuItem(FOthers, "miOpenCP", "Open Employment Loss Compensation");
        AddMenuItem(FOthers, "miOpenBorneAllowance", "Open Payment Borne By Employer");
        // Column keeps no pointer to the links it makes, so the button is looked up by name. The
        // lookup has to come after the columns are built.
        if (auto* others = findChild<QPushButton*>(QStringLiteral("cmdOtherPay")))
            connect(others, &QPushButton::clicked, this, [this] { cmdOtherPayClick(); });
    }
}

// The button starts as a child of the page. When Column puts it in its grid, the layout moves it
// under the column widget, and findChild on the page still reaches it because the search is
// recursive.
QPushButton* TPaySheet_Classic_Payroll_MY_fm::Link(const char* name, const QString& caption, const QColor& colour)
{
    auto* link = new QPushButton(caption, this);
    link->setObjectName(QLatin1String(name));
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    // The one colour fills both markers. Repeating it for the disabled state keeps a disabled link
    // from turning to the style's grey.
    link->setStyleSheet(QStringLiteral("QPushButton { color: %1; text-align: left; border: none; padding: 0px; }"
                                       "QPushButton:hover { font-weight: bold; text-decoration: underline; }"
                                       "QPushButton:disabled { color: %1; }")
                            .arg(colour.name()));
    return link;
}

// Makes one grid of caption and value pairs and appends each value to FValues, so the order of the
// Column calls is also the order in which the values are bound.
QWidget* TPaySheet_Classic_Payroll_MY_fm::Column(const std::vector<TFigure>& figures, const QColor& colour)
{
    auto* column = new QWidget(this);
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    int row = 0;
    for (const TFigure& f : figures) {
        const QString caption = QString::fromUtf8(f.Caption);
        QWidget* label;
        if (f.Link)
            label = Link(f.Link, caption, colour);
        else {
            auto* plain = new QLabel(caption, column);
            // The label takes the value's name with its first two letters replaced: edGrossPay
            // gives lbGrossPay. Value names must therefore keep a two-letter prefix.
            plain->setObjectName(QStringLiteral("lb%1").arg(QLatin1String(f.Value).mid(2)));
            plain->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
            label = plain;
        }
        QWidget* value;
        if (f.Editable) {
            auto* edit = new QLineEdit(column);
            edit->setAlignment(Qt::AlignRight);
            value = edit;
        } else {
            auto* shown = new QLabel(column);
            shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            shown->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
            value = shown;
        }
        value->setObjectName(QLatin1String(f.Value));
        value->setFixedWidth(100);
        FValues.emplace_back(value, QLatin1String(f.Field));
        // A link is a button and fails this cast. Only plain labels get a buddy, which lets an
        // ampersand in the caption, as in "Emplo&yer EPF:", move the focus to the value.
        if (auto* plain = qobject_cast<QLabel*>(label))
            plain->setBuddy(value);
        grid->addWidget(label, row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    }
    // Here row is the number of figures, so the empty row after the last one takes the spare
    // height and the figures stay together at the top.
    grid->setRowStretch(row, 1);
    return column;
}

void TPaySheet_Classic_Payroll_MY_fm::AddMenuItem(QMenu* menu, const char* name, const char* caption)
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QLatin1String(name));
}

void TPaySheet_Classic_Payroll_MY_fm::cmdOtherPayClick()
{
    // The menu exists only in the layouts after 2008, the same ones that connect the link to this
    // method.
    if (FOthers)
        FOthers->popup(QCursor::pos());
}

void TPaySheet_Classic_Payroll_MY_fm::BindEditors(TEntryFormBinder& binder)
{
    // Only the address is kept, so the binder has to live as long as this page may still read its
    // record.
    FBinder = &binder;
    for (const auto& [widget, field] : FValues)
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            binder.Bind(edit, field);
            // The refresh is put off to the next pass of the event loop, after the handlers
            // connected directly to this signal, so that it reads the record once they are done
            // with it.
            connect(edit, &QLineEdit::editingFinished, this, [this] { QTimer::singleShot(0, this, [this] { RefreshFromRecord(); }); });
        } else if (auto* label = qobject_cast<QLabel*>(widget))
            // A figure shown, not typed: the record's display text (amounts
            // with their separators).
            binder.Bind(label, field, { [this, label, field = field](const QString& text) {
                // The record is asked for at each call rather than captured, so the label follows
                // the binder when it moves to another record. The plain text is used while there
                // is no filled record.
                const IBOPtr record = FBinder->Record();
                label->setText(record && record->IsFilled() ? record->GetDisplayText(field) : text);
            },
                                          [label] { return label->text(); } });
    // The name label is not in FValues, so it needs a binding of its own.
    binder.Bind(FName, QStringLiteral("Name"), { [this](const QString& text) { FName->setText(text); }, [this] { return FName->text(); } });
    connect(&binder, &TEntryFormBinder::RecordChanged, this, [this] { RefreshFromRecord(); });
}

void TPaySheet_Classic_Payroll_MY_fm::SetFormSet(TEntryFormSet& set)
{
    connect(&set, &TEntryFormSet::ModeChanged, this, [this](TFormSetMode mode) {
        // The tax line follows the record once it is read, saved or
        // cancelled, not while it is typed.
        if (mode == TFormSetMode::Browse)
            RefreshFromRecord();
    });
}

void TPaySheet_Classic_Payroll_MY_fm::Paint(const char* edit, const QColor& colour)
{
    // A name that this era's layout does not contain is passed over silently.
    if (auto* e = findChild<QLineEdit*>(QLatin1String(edit))) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, colour);
        e->setPalette(p);
        e->setAutoFillBackground(true);
    }
}

void TPaySheet_Classic_Payroll_MY_fm::SetOverrideSE(bool value)
{
    // The flag is stored before the colour is asked for, as the colour method gets no argument.
    // The other four override setters keep the same order.
    FOverrideSE = value;
    Paint("edEmployeeSOCSO", EmployeeSOCSO_Color());
}

void TPaySheet_Classic_Payroll_MY_fm::SetOverrideER(bool value)
{
    FOverrideER = value;
    Paint("edEmployerEPF", EmployerEPF_Color());
}

void TPaySheet_Classic_Payroll_MY_fm::SetOverrideSR(bool value)
{
    FOverrideSR = value;
    Paint("edEmployerSOCSO", EmployerSOCSO_Color());
}

void TPaySheet_Classic_Payroll_MY_fm::SetOverrideIE(bool value)
{
    FOverrideIE = value;
    Paint("edEmployeeEIS", EmployeeEIS_Color());
}

void TPaySheet_Classic_Payroll_MY_fm::SetOverrideIR(bool value)
{
    FOverrideIR = value;
    Paint("edEmployerEIS", EmployerEIS_Color());
}

QString TPaySheet_Classic_Payroll_MY_fm::TaxInfo() const
{
    const IBOPtr sheet = FBinder ? FBinder->Record() : nullptr;
    // Without a filled sheet the line is empty, not a pair of brackets around a default method
    // name.
    if (!sheet || !sheet->IsFilled())
        return QString();
    const IBOPtr master = sheet->Find(QStringLiteral("D_EmpInfo"));
    const IBOPtr run = sheet->Find(QStringLiteral("D_PT_Info"));
    const bool hasRun = run && run->IsFilled();
    const TVariant masterMethod = master && master->IsFilled() ? master->GetFieldValue(QStringLiteral("STD2009")) : TVariant();
    const TVariant runMethod = hasRun ? run->GetFieldValue(QStringLiteral("STD2009")) : TVariant();
    // The category comes from the run's information alone, while the method can fall back on the
    // master. With no run information the category is empty, and a master method M gives " (*M)".
    return TaxInfoText(hasRun ? run->GetFieldValue(QStringLiteral("TaxCategory")).AsString() : QString(), masterMethod, runMethod);
}

void TPaySheet_Classic_Payroll_MY_fm::RefreshFromRecord()
{
    const IBOPtr sheet = FBinder ? FBinder->Record() : nullptr;
    // The 2008 layout gets no override colours, hidden rows or tax line from the record, so there
    // is nothing to refresh for it.
    if (!sheet || FEra == TEra::Y2008)
        return;
    const IBOPtr info = sheet->Find(QStringLiteral("D_PT_Info"));
    // The flags are set even when the sheet is not filled. Missing information reads as false,
    // which clears the highlight left by the previous record.
    SetOverrideSE(ClassicFlag(info, "OverrideSE"));
    SetOverrideER(ClassicFlag(info, "OverrideER"));
    SetOverrideSR(ClassicFlag(info, "OverrideSR"));
    // Only the 2018 layout has the two EIS edits to paint.
    if (FEra == TEra::Y2018) {
        SetOverrideIE(ClassicFlag(info, "OverrideIE"));
        SetOverrideIR(ClassicFlag(info, "OverrideIR"));
    }
    // An unfilled sheet leaves the dirty state as it last was, unlike the override flags above.
    if (sheet->IsFilled())
        SetDirty(sheet->GetFieldValue(QStringLiteral("Dirty")).AsBoolean());
    // A tax benefit or relief of 0 hides its link and its value.
    for (const auto& [field, link, value] : { std::tuple { "TB", "cmdTaxBenefit", "edTB" }, std::tuple { "TD", "cmdTaxDeduction", "edTD" } }) {
        // Only an exact zero or an unfilled sheet hides the pair. An amount of 150.00 shows both
        // the link and the value, and so does a negative one.
        const bool shown = sheet->IsFilled() && !(sheet->GetFieldValue(QLatin1String(field)).AsCurrency() == Currency());
        if (auto* w = findChild<QWidget*>(QLatin1String(link)))
            w->setVisible(shown);
        if (auto* w = findChild<QWidget*>(QLatin1String(value)))
            w->setVisible(shown);
    }
    const IBOPtr process = sheet->Find(QStringLiteral("D_ProcessInfo"));
    // The description is blanked when the process information is missing or unfilled, so the text
    // of the previous record does not stay on the page.
    if (FDescription)
        FDescription->setText(process && process->IsFilled() ? process->GetFieldValue(QStringLiteral("Description1")).AsString() : QString());
    if (FTaxInfo)
        FTaxInfo->setText(TaxInfo());
}
