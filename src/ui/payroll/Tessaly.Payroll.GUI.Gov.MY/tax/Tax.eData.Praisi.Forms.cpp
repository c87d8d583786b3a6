#include "Tax.eData.Praisi.Forms.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "Grid.Model.h"
#include "Grid.View.h"
#include "Payroll.ResStr.Export.h"
#include "Payroll.Trans.Setup.h"
#include "Tax.Audit.Forms.h"
#include "Tax.eData.Praisi.LHDN.h"

TPF_Tax_eData_Praisi::TPF_Tax_eData_Praisi(QWidget* owner)
    : TTaxYearPF(owner, QStringLiteral("Income Tax e-Data Praisi"))
{
    setObjectName(QStringLiteral("PF_Tax_eData_Praisi"));
    Year()->setMinimum(2016);
}

void TPF_Tax_eData_Praisi::OnGetReportSetup(IReportSetupPtr& setup)
{
    const int year = Year()->value();
    setup = year <= 2016 ? TSetup_Payroll::NewReport_Tax_eData_Praisi_2016()
        : year <= 2018   ? TSetup_Payroll::NewReport_Tax_eData_Praisi_2017()
        : year == 2019   ? TSetup_Payroll::NewReport_Tax_eData_Praisi_2019()
        : year == 2020   ? TSetup_Payroll::NewReport_Tax_eData_Praisi_2020()
        : year == 2021   ? TSetup_Payroll::NewReport_Tax_eData_Praisi_2021()
                         : TSetup_Payroll::NewReport_Tax_eData_Praisi_2022();
}

TPraisiDataForm::TPraisiDataForm(QWidget* owner, Praisi::TPraisiColumns layout, std::vector<TContribColumn> columns)
    : TContribDF(owner, QStringLiteral("Income Tax e-Data Praisi"), std::move(columns), QStringLiteral("Employee"), true)
    , FLayout(layout)
{
    if (auto* link = findChild<QLabel*>(QStringLiteral("cxLabel1")))
        link->setObjectName(QStringLiteral("lbeDataPraisi"));
}

void TPraisiDataForm::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    TContribDF::Visit_DataProcessor(processor);
    if (!Model())
        return;
    // The processor's further fields, for the user to show.
    TaxFurtherColumns(*Model());
    // Seventeen captions of the authority's words: each column as wide as
    // its caption, the grid scrolling.
    Grid()->SetColumnsFitWidth(false);
    Grid()->Table()->resizeColumnsToContents();
}

void TPraisiDataForm::DP_To_Praisi(Praisi::TPraisi& doc) const
{
    Praisi::FillFromDataItems(doc, FLayout, ItemsToSave(), ShownRows());
}

void TPraisiDataForm::SaveToFile()
{
    Praisi::TPraisi doc;
    DP_To_Praisi(doc);
    ShowContribWriteForm<Praisi::TPraisi>(QStringLiteral("Tax.eData.Praisi.WF"), doc);
}

namespace {
// The 2017 layout's columns, with the 2021 layout's donation after them.
std::vector<TContribColumn> PraisiColumns2017(bool donation)
{
    std::vector<TContribColumn> columns { { "Employee", "Employee", false, false }, { "Category Of Employee", "C4" },
        { "Number Of Children Qualified For Tax Relief", "C6" }, { "Total Qualifying Child Relief", "C7", true },
        { "Total Gross Remuneration", "C8", true }, { "Total Gross Remuneration - Without Cents", "C8_1", true, false },
        { "Benefit In Kind", "C9", true }, { "Value Of Living Accommodation", "C10", true }, { "Employee Share Option Scheme Benefit", "C11", true },
        { "Tax Exempt", "C12", true }, { "Total Claim For Relief By Employee Via Form TP1", "C13", true },
        { "Total Claim On Payment Of Zakat By Employee Via Form TP1", "C14", true }, { "EPF Contribution", "C15", true },
        { "Zakat Paid Via Salary Deduction", "C16", true }, { "PCB", "C17", true }, { "CP38", "C18", true }, { "Medical Insurance", "C19", true },
        { "SOCSO Contribution", "C20", true } };
    if (donation)
        columns.push_back({ "Donation", "C21", true });
    return columns;
}
} // namespace

TDF_Tax_eData_Praisi_2016::TDF_Tax_eData_Praisi_2016(QWidget* owner)
    : TPraisiDataForm(owner, Praisi::TPraisiColumns::Layout2016,
          { { "Employee", "Employee", false, false }, { "Total Gross Remuneration", "C4", true },
              { "Total Gross Remuneration - Without Cents", "C4_1", true, false }, { "Tax Exempt", "C5", true }, { "PCB", "C6", true },
              { "CP38", "C7", true }, { "Deduction for Zakat", "C8", true }, { "EPF Contribution", "C9", true }, { "Medical Insurance", "C10", true },
              { "SOCSO Contribution", "C11", true } })
{
    setObjectName(QStringLiteral("DF_Tax_eData_Praisi_2016"));
}

TDF_Tax_eData_Praisi_2017::TDF_Tax_eData_Praisi_2017(QWidget* owner)
    : TPraisiDataForm(owner, Praisi::TPraisiColumns::Layout2017, PraisiColumns2017(false))
{
    setObjectName(QStringLiteral("DF_Tax_eData_Praisi_2017"));
}

TDF_Tax_eData_Praisi_2021::TDF_Tax_eData_Praisi_2021(QWidget* owner)
    : TPraisiDataForm(owner, Praisi::TPraisiColumns::Layout2021, PraisiColumns2017(true))
{
    setObjectName(QStringLiteral("DF_Tax_eData_Praisi_2021"));
}

TWF_Tax_eData_Praisi::TWF_Tax_eData_Praisi(QWidget* owner)
    : TContribWriteForm(owner, QStringLiteral("e-Data Praisi"))
{
    setObjectName(QStringLiteral("WF_Tax_eData_Praisi"));
    auto* v = new QVBoxLayout(this);
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("btnSave"));
    v->addWidget(FolderRow(save));
    OnClick(save, [this] { Save(); });
    resize(640, 110);
}

void TWF_Tax_eData_Praisi::SetElement(const IInterfacePtr& element)
{
    VisitElement<Praisi::TPraisi>(element, [this](Praisi::TPraisi& doc) { SetPraisi(doc); });
}

QStringList TWF_Tax_eData_Praisi::Save()
{
    if (!FFormat)
        throw EUserError(QStringLiteral("e-Data Praisi was given no return"));
    const Praisi::TPraisi& doc = *FFormat;
    // Saving leaves the form open: the clerk may save again elsewhere.
    return RunFiles(LoadResString(rc_CreateTextFile), [&](TFileRun& run) {
        const std::unique_ptr<Praisi::TExport_Praisi> writer = Praisi::TExport_Praisi_Factory::New(doc.Header().Year);
        writer->SetPraisi(doc);
        run.SaveSet(writer->Execute());
    });
}
