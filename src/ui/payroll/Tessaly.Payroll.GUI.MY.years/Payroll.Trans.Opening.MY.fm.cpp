/*
 * Lays out, binds and opens the entry of one employee's opening balances for one pay year. The
 * layout tables turn a layout year into groups of field names, and those same names give each row
 * its caption, its edit's object name and the data field it is bound to. The form's constructor
 * walks the groups once and keeps the pairs of edit and field, which both ways of binding go
 * through later. The document joins form, data and commands in Build; until that has run, its
 * entry set and form are null. The layout year picks the form, while the pay year goes to the data
 * and the print.
 */
#include "Payroll.Trans.Opening.MY.fm.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "BO.Binding.h"
#include "DataSnap.OPF.h"
#include "Errors.h"
#include "Form.Factory.h"
#include "Package.h"
#include "Payroll.Report.Groups.h"
#include "UI.Icons.h"
#include "UI.ResStr.h"
#include "Values.h"

namespace {

// These are data field names as well as keys of the caption table, so a name changed here alone
// loses its caption and its binding. The order is that of the rows on the screen.
const QStringList kOpeningGeneral { "WP", "EW", "AP", "EA", "ZAKAT", "PC", "PA" };
const QStringList kOpeningAllowances { "TA_1500", "TA_2000", "TA_2500", "TA_3000", "TA_5000", "TA_5500", "TA_7000", "TA_9000" };

// The general rows with a levy after the zakat.
QStringList OpeningGeneralWith(const char* levy)
{
    QStringList rows = kOpeningGeneral;
    // Index 5 is the place right after ZAKAT, giving WP, EW, AP, EA, ZAKAT, the levy, PC, PA. It
    // is a fixed position, so it has to move along when kOpeningGeneral gains or loses a name
    // before PC.
    rows.insert(5, QLatin1String(levy));
    return rows;
}

// Tests the years upwards and returns at the first match, so each upper bound relies on the tests
// above it: 2017 fails the test for 2016 and stops at the one for 2018. The lists also fix the row
// order, which does not follow the codes throughout; from 2021 TD_5000 stands after TD_8500.
QStringList OpeningReliefs(int layout)
{
    const QStringList y2009 { "TD_1000", "TD_1500", "TD_2000", "TD_2500", "TD_3000", "TD_3500", "TD_4000", "TD_4500", "TD_5000", "TD_5500", "TD_6000",
        "TD_6500" };
    if (layout == 2009)
        return y2009;
    // Serves 2010 to 2012, as 2009 has returned already: the 2009 rows with TD_6300, TD_7000 and
    // TD_7500 added.
    if (layout <= 2012)
        return { "TD_1000", "TD_1500", "TD_2000", "TD_2500", "TD_3000", "TD_3500", "TD_4000", "TD_4500", "TD_5000", "TD_5500", "TD_6000", "TD_6300",
            "TD_6500", "TD_7000", "TD_7500" };
    if (layout <= 2015)
        return { "TD_1000", "TD_1500", "TD_2000", "TD_2500", "TD_3000", "TD_3500", "TD_4000", "TD_4500", "TD_5000", "TD_5500", "TD_6000", "TD_6300",
            "TD_6500", "TD_7000" };
    if (layout == 2016)
        return { "TD_1000", "TD_1001", "TD_1002", "TD_1500", "TD_2000", "TD_2500", "TD_3000", "TD_3500", "TD_4000", "TD_4500", "TD_5000", "TD_5500",
            "TD_6000", "TD_6300", "TD_6500", "TD_7000", "TD_8000" };
    // 2017 and 2018: TD_3500, TD_4000 and TD_5000 go, and TD_8500, TD_9000 and TD_9500 come in.
    if (layout <= 2018)
        return { "TD_1000", "TD_1001", "TD_1002", "TD_1500", "TD_2000", "TD_2500", "TD_3000", "TD_4500", "TD_5500", "TD_6000", "TD_6300", "TD_6500",
            "TD_7000", "TD_8000", "TD_8500", "TD_9000", "TD_9500" };
    if (layout <= 2020)
        return { "TD_1000", "TD_1001", "TD_1002", "TD_1500", "TD_2000", "TD_2500", "TD_3000", "TD_4500", "TD_5500", "TD_6001", "TD_6000", "TD_6300",
            "TD_6500", "TD_8000", "TD_8500", "TD_9000", "TD_9500" };
    if (layout == 2021)
        return { "TD_1000", "TD_1001", "TD_1002", "TD_1500", "TD_2000", "TD_2001", "TD_2500", "TD_3000", "TD_3001", "TD_4500", "TD_5500", "TD_6001",
            "TD_6000", "TD_6300", "TD_6500", "TD_8000", "TD_8500", "TD_5000", "TD_9000", "TD_9500", "TD_9600" };
    if (layout == 2022)
        return { "TD_1000", "TD_1500", "TD_2000", "TD_2001", "TD_2500", "TD_3000", "TD_3001", "TD_4500", "TD_5500", "TD_6001", "TD_6000", "TD_6300",
            "TD_6500", "TD_8000", "TD_8500", "TD_5000", "TD_4000", "TD_9000", "TD_9500", "TD_9600", "TD_9700" };
    if (layout == 2023)
        return { "TD_1000", "TD_1500", "TD_2000", "TD_2001", "TD_2500", "TD_3000", "TD_3001", "TD_3002", "TD_4500", "TD_5500", "TD_6000", "TD_6001",
            "TD_6002", "TD_6300", "TD_6500", "TD_8000", "TD_8500", "TD_5000", "TD_9000", "TD_9500", "TD_9700" };
    // Reached by 2024 and every later year. A newer layout with other rows needs a test for 2024
    // ahead of its own list, or 2024 would change with it.
    return { "TD_1000", "TD_1003", "TD_1500", "TD_2000", "TD_2001", "TD_2500", "TD_3000", "TD_3001", "TD_3002", "TD_3003", "TD_4500", "TD_5500",
        "TD_6000", "TD_6002", "TD_6300", "TD_6500", "TD_8000", "TD_8500", "TD_5000", "TD_9000", "TD_9500", "TD_9700" };
}

// From is the first layout year that shows the caption. There is no end year: a row of the same
// field with a higher From takes over.
struct TOpeningCaption {
    const char* Field;
    int From;
    const char* Caption;
};

// A field's captions by the layout year each starts in, read downwards: a
// caption holds until the field's next row, so a later layout year shows
// the newest. Which rows a layout shows is TOpeningLayout::Of's.
const std::vector<TOpeningCaption>& OpeningCaptions()
{
    // Built on the first call and kept for the rest of the run, so Caption can hold a pointer into
    // it.
    static const std::vector<TOpeningCaption> captions {
        { "WP", 2009, "Normal Remuneration" },
        { "EW", 2009, "Normal EPF" },
        { "AP", 2009, "Additional Remuneration" },
        { "EA", 2009, "Additional EPF" },
        { "ZAKAT", 2009, "Zakat" },
        { "LEVY", 2009, "Levy" },
        { "DEPARTURE_LEVY", 2020, "Departure Levy For Performing Umrah" },
        { "PC", 2009, "Normal PCB" },
        { "PA", 2009, "Additional PCB" },
        { "TA_1500", 2012, "Petrol (Duties)" },
        { "TA_2000", 2012, "Parking" },
        { "TA_2500", 2012, "Meal" },
        { "TA_3000", 2012, "Child Care" },
        { "TA_5000", 2012, "Phone" },
        { "TA_5500", 2012, "Phone Bills" },
        { "TA_7000", 2012, "Award" },
        { "TA_9000", 2012, "Loan Interest" },
        { "TA_9500", 2019, "Educational Loan" },
        { "TD_1000", 2009, "Parent Medical" },
        { "TD_1001", 2016, "Parental Care (Father)" },
        { "TD_1002", 2016, "Parental Care (Mother)" },
        { "TD_1003", 2024, "Parent Full Medical Examination" },
        { "TD_1500", 2009, "Basic Support Equipment" },
        { "TD_2000", 2009, "Education Fee" },
        { "TD_2001", 2021, "Self Improvement" },
        { "TD_2500", 2009, "Medical Expense For Difficult To Cure Disease (Self/Husband/Wife/Child)" },
        { "TD_3000", 2009, "Full Medical Examination (Self/Husband/Wife/Child)" },
        { "TD_3001", 2021, "Vaccination Expense (Self/Husband/Wife/Child)" },
        { "TD_3002", 2023, "Children Learning Disabilities (Effective from June 2023)" },
        { "TD_3002", 2024, "Children Learning Disabilities" },
        { "TD_3003", 2024, "Dental Treatment Expense (Self/Husband/Wife/Child)" },
        { "TD_3500", 2009, "Book Purchase" },
        { "TD_4000", 2009, "Purchase Of Personal Computer For Individuals" },
        { "TD_4000", 2022, "Computer" },
        { "TD_4500", 2009, "Net Fund In National Higher Education Fund Corporation" },
        { "TD_4500", 2023, "Net Fund In National Higher Education Fund Corporation (Effective from June 2023)" },
        { "TD_4500", 2024, "Net Fund In National Higher Education Fund Corporation" },
        { "TD_5000", 2009, "Sports Equipment" },
        { "TD_5000", 2021, "Sport" },
        { "TD_5500", 2009, "Wife Alimony" },
        { "TD_6000", 2009, "Life Insurance" },
        { "TD_6001", 2019, "Retired Civil Servant Life Insurance" },
        { "TD_6001", 2023, "Retired Civil Servant Life Insurance (Effective until May 2023)" },
        { "TD_6002", 2023, "Voluntary EPF (Effective from June 2023)" },
        { "TD_6002", 2024, "Voluntary EPF" },
        { "TD_6300", 2010, "Annuity" },
        { "TD_6500", 2009, "Education & Medical Insurance" },
        { "TD_7000", 2010, "Loan Interest" },
        { "TD_7500", 2010, "Broadband" },
        { "TD_8000", 2016, "SOCSO Contribution" },
        { "TD_8500", 2017, "Lifestyle" },
        { "TD_9000", 2017, "Purchase Of Breastfeeding Equipment" },
        { "TD_9500", 2017, "Fees Paid To Child Care Centres and Kindergartens" },
        { "TD_9600", 2021, "Domestic Tourism" },
        { "TD_9700", 2022, "Electric Vehicles" },
    };
    return captions;
}

} // namespace

std::vector<TOpeningLayout::TGroup> TOpeningLayout::Of(int layoutYear)
{
    // Without this 2008 would miss the exact test for 2009 in OpeningReliefs and get the list of
    // 2010 to 2012.
    const int y = std::max(layoutYear, 2009);
    // LEVY is a row up to 2012 and DEPARTURE_LEVY from 2020; 2013 to 2019 have neither.
    const QStringList general = y <= 2012 ? OpeningGeneralWith("LEVY") : y >= 2020 ? OpeningGeneralWith("DEPARTURE_LEVY") : kOpeningGeneral;
    std::vector<TGroup> groups { { QStringLiteral("GENERAL"), general } };
    // Layouts of 2009 to 2011 therefore have two groups, later ones three.
    if (y >= 2012) {
        QStringList allowances = kOpeningAllowances;
        // The row exists in these two layouts only. Its caption has no end year, so it is this
        // test that drops it from 2021.
        if (y == 2019 || y == 2020)
            allowances << QStringLiteral("TA_9500");
        groups.push_back({ QStringLiteral("TAX EXEMPTED ALLOWANCE"), allowances });
    }
    groups.push_back({ QStringLiteral("OPTIONAL TAX RELIEF ITEMS"), OpeningReliefs(y) });
    return groups;
}

// Keeps the row with the highest From that the layout year has reached, so the choice rests on the
// years and not on the table's order. TD_4500 has rows for 2009, 2023 and 2024: 2022 takes the
// first text, 2023 the one with the June note and 2024 the last.
QString TOpeningLayout::Caption(const QString& field, int layoutYear)
{
    const TOpeningCaption* found = nullptr;
    for (const auto& c : OpeningCaptions())
        if (field == QLatin1String(c.Field) && layoutYear >= c.From && (!found || c.From > found->From))
            found = &c;
    // A field without a caption for the year shows its own code instead of an empty label.
    return found ? QString::fromUtf8(found->Caption) : field;
}

// Every result starts with "ed", which the form's constructor relies on when it derives the
// label's name. TA_1500 loses its underscore and becomes edTA1500, while DEPARTURE_LEVY keeps it
// as edDeparture_Levy.
QString TOpeningLayout::EditName(const QString& field)
{
    if (field.startsWith(QLatin1String("TA_")) || field.startsWith(QLatin1String("TD_")))
        return QStringLiteral("ed") + QString(field).remove(QLatin1Char('_'));
    if (field == QLatin1String("ZAKAT"))
        return QStringLiteral("edZakat");
    if (field == QLatin1String("LEVY"))
        return QStringLiteral("edLevy");
    if (field == QLatin1String("DEPARTURE_LEVY"))
        return QStringLiteral("edDeparture_Levy");
    return QStringLiteral("ed") + field;
}

// Puts all groups on one running grid row, a heading and then its fields. For 2009 that is a
// heading at row 0, eight general rows at 1 to 8, the next heading at 9 and twelve reliefs at 10
// to 21. The edits are left unbound here.
TfmPayrollTransOpening_MY::TfmPayrollTransOpening_MY(int layoutYear, QWidget* owner)
    : QWidget(owner)
    , FLayoutYear(layoutYear)
{
    setObjectName(QStringLiteral("fmPayrollTransOpening%1").arg(layoutYear));
    setWindowTitle(QStringLiteral("Payroll Trans"));
    resize(497, 401);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the view and the captions wrap, so no sideways scrolling is
    // needed.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    // The amounts and the scroll bar stay beside the captions however wide
    // the page is.
    scroll->setMaximumWidth(580);
    auto* content = new QWidget(scroll);
    content->setAutoFillBackground(true);
    QPalette p = content->palette();
    p.setColor(QPalette::Window, Qt::white);
    content->setPalette(p);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(3, 4, 12, 4);
    grid->setVerticalSpacing(2);
    const auto heading = [&](const QString& text, int row, int column, Qt::Alignment align) {
        auto* h = new QLabel(text, content);
        QFont f = h->font();
        f.setBold(true);
        f.setUnderline(true);
        h->setFont(f);
        h->setStyleSheet(QStringLiteral("color: grey;"));
        grid->addWidget(h, row, column, align);
    };
    int row = 0;
    bool first = true;
    for (const TOpeningLayout::TGroup& g : TOpeningLayout::Of(layoutYear)) {
        heading(g.Heading, row, 0, Qt::AlignLeft);
        if (first)
            heading(QStringLiteral("YTD AMOUNT"), row, 1, Qt::AlignRight);
        first = false;
        ++row;
        for (const QString& field : g.Fields) {
            const QString edit = TOpeningLayout::EditName(field);
            auto* label = new QLabel(TOpeningLayout::Caption(field, layoutYear), content);
            // Drops the "ed", so edTA1500 is paired with lbTA1500.
            label->setObjectName(QStringLiteral("lb") + edit.mid(2));
            label->setWordWrap(true);
            auto* e = new QLineEdit(content);
            e->setObjectName(edit);
            e->setFixedWidth(90);
            e->setAlignment(Qt::AlignRight);
            grid->addWidget(label, row, 0);
            grid->addWidget(e, row, 1, Qt::AlignRight);
            // This pair is what links an edit to its field when binding. The pointer does not own
            // the edit, which belongs to content.
            FEdits.emplace_back(e, field);
            ++row;
        }
    }
    // By now row is one past the last field (22 for 2009), so an empty row takes the spare height
    // and the fields stay together at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(0, 1);
    // Comes last because Qt wants the content's layout in place before the scroll area takes the
    // widget over.
    scroll->setWidget(content);
}

// Binds every row without asking whether the record has its field; the overload with a record
// makes that check.
void TfmPayrollTransOpening_MY::BindEditors(TEntryFormBinder& binder)
{
    for (const auto& [widget, field] : FEdits)
        binder.Bind(widget, field);
}

void TfmPayrollTransOpening_MY::BindEditors(TEntryFormBinder& binder, const IBOPtr& record)
{
    // Without a record there are no rows to look in, and every edit ends up disabled and unbound.
    const auto rows = record ? record->DataStore()->Rows() : nullptr;
    for (const auto& [widget, field] : FEdits)
        if (rows && rows->FindField(field))
            binder.Bind(widget, field);
        else
            widget->setEnabled(false);
}

TPayrollTransOpeningDocument::TPayrollTransOpeningDocument(int payYear, int layoutYear, const QString& code)
    : TMVPPresenter(TMVPModel::New(), TMVPView::New(new QWidget))
    , FPayYear(payYear)
    , FLayoutYear(layoutYear)
    , FCode(code)
{
}

// Meant for one call after construction, as each run makes another tool bar, entry set and form.
// Throws EUserError when no company is open or the catalog yields no form for the layout; the
// window is partly filled by then.
void TPayrollTransOpeningDocument::Build()
{
    QWidget* window = GetView()->GetWidget();
    window->setObjectName(QStringLiteral("PayrollTransOpeningDocument"));
    window->setWindowTitle(FCode);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QToolBar(window);
    tools->setObjectName(QStringLiteral("tbEntry"));
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(tools);
    FEntry = new TEntryFormSet(window);

    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    // The pay year reaches the data through the document's values only:
    // the module, object and processor are those of every year.
    const IBOBindingPtr binding = std::make_shared<TBOBinding>(
        TKeyedDataSnapOPF::Make(TPersistenceClass::Multi, broker, QStringLiteral("Payroll.Trans.Opening.UI.BO"), QStringLiteral("Payroll.Trans.Opening.DSC"), {}));
    // Both values have to be set before the Load further down, which reads the record they select.
    binding->Params().Set(QStringLiteral("PayYear"), TVariant(FPayYear));
    binding->Params().Set(QStringLiteral("Employee"), TVariant(FCode));
    // The form is found by the layout year, not the pay year: layout 2020 asks for
    // "Payroll.Trans.Opening.2020.Form".
    const QString formId = QStringLiteral("Payroll.Trans.Opening.%1.Form").arg(FLayoutYear);
    FForm = TFormFactoryCatalog::New(formId, window);
    if (!FForm)
        throw EUserError(FormatResString(rc_FormNotInThisBuild, { formId }));
    // Clears any window type, so the form sits in the layout as a child and not as a window of its
    // own.
    FForm->setWindowFlags(Qt::Widget);
    layout->addWidget(FForm, 1);
    // The items of the pay year decide which rows take an amount, so the
    // form is bound once they are known.
    if (auto* opening = dynamic_cast<TfmPayrollTransOpening_MY*>(FForm))
        opening->BindEditors(FEntry->Binder(), binding->Load());
    else if (auto* entry = dynamic_cast<IFormSetEntryForm*>(FForm))
        entry->BindEditors(FEntry->Binder());
    // The print takes the same year and employee as the binding, but the employee as a list, here
    // with a single code.
    const auto params = TCatalog_Values::New();
    params->Add(QStringLiteral("PayYear"), TValueInteger::New(FPayYear));
    const IValueListPtr employees = TValueList::New();
    employees->Add(TValueString::New(FCode));
    params->Add(QStringLiteral("Employee"), employees);
    FPrint = { QStringLiteral("Payroll.Trans.Opening.DP"), QLatin1String(rg_Payroll_Trans_Opening), params };
    // The callback holds copies of the print and the broker, so it does not depend on the
    // document's members.
    FEntry->SetPrint([print = FPrint, broker] { RunFormSetPrint(print, broker); });
    FEntry->Open(binding);
    GetModel()->SetSelection(FEntry->Binder().Record());

    // Command serves as the command's id and as the action's object name, and the update below
    // finds the action by it.
    struct TTool {
        const char* Command;
        const char* Caption;
        const char* Icon;
    };
    std::vector<IMVPCommandPtr> commands;
    for (const TTool& t : { TTool { TEntryFormSet::Edit, "Edit", "Edit.EditDoc" }, TTool { TEntryFormSet::Save, "Save", "Edit.SaveDoc" },
             TTool { TEntryFormSet::Cancel, "Cancel", "Edit.CancelDoc" }, TTool { TEntryFormSet::Print, "Print", "File.Print" } }) {
        const QString name = QLatin1String(t.Command);
        // A local copy lets the callback capture the entry set itself and not the document.
        TEntryFormSet* entry = FEntry;
        const IMVPCommandPtr command = AddCommand(std::make_shared<TMVPCommand_Proc>(name, [entry, name] { entry->Execute(name); }));
        commands.push_back(command);
        QAction* action = tools->addAction(TUIIcons::ThemeIcon(QLatin1String(t.Icon)), QLatin1String(t.Caption));
        action->setObjectName(name);
        // With window as the context, the connection ends when the window is destroyed.
        QObject::connect(action, &QAction::triggered, window, [command] { command->Execute(); });
    }
    // Captures by value because it goes on running after Build has returned, at each change of
    // mode.
    const auto update = [entry = FEntry, commands, tools] {
        for (const auto& c : commands) {
            // The entry set decides, the command takes its answer and the button copies the
            // command, so the two cannot show different states after an update.
            c->SetEnabled(entry->Enabled(c->GetID()));
            if (QAction* a = tools->findChild<QAction*>(c->GetID()))
                a->setEnabled(c->IsEnabled());
        }
    };
    // The entry was opened before the connection below exists, so the first state has to be set by
    // hand.
    update();
    QObject::connect(FEntry, &TEntryFormSet::ModeChanged, window, update);
}
