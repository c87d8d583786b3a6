/*
 * Carries a year's CP 8D return from its parameter form to its files. The year chosen picks the
 * report setup, a data form turns its items and rows into a document of its own layout, and the
 * write form exports the document it is handed. The data forms share one template and differ in
 * document type and column list. The write form must receive its document through SetElement
 * before Save runs.
 */
#include "Tax.CP8D.Forms.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "Contrib.Fill.h"
#include "Payroll.ResStr.Export.h"
#include "Payroll.Trans.Setup.h"
#include "Tax.CP8D.LHDN.h"

TPF_Tax_CP8D::TPF_Tax_CP8D(QWidget* owner)
    : TTaxYearPF(owner, QStringLiteral("Income Tax CP 8D"))
{
    setObjectName(QStringLiteral("PF_Tax_CP8D"));
}

void TPF_Tax_CP8D::OnGetReportSetup(IReportSetupPtr& setup)
{
    // The limits are tested in ascending order, so each line covers only the years the earlier
    // ones let through: 2013 fails the first test and stops at the second, 2019 stands alone, and
    // 2022 and later fall to the last.
    const int year = Year()->value();
    setup = year <= 2012 ? TSetup_Payroll::NewReport_Tax_CP8D()
        : year <= 2015   ? TSetup_Payroll::NewReport_Tax_CP8D_2013()
        : year <= 2018   ? TSetup_Payroll::NewReport_Tax_CP8D_2016()
        : year == 2019   ? TSetup_Payroll::NewReport_Tax_CP8D_2019()
        : year <= 2021   ? TSetup_Payroll::NewReport_Tax_CP8D_2020()
                         : TSetup_Payroll::NewReport_Tax_CP8D_2022();
}

template <class TDocument>
void TCP8DDataForm<TDocument>::CP8DFill(TDocument& doc, TDataItems& items, const std::vector<int>& rows)
{
    // The document type picks the overload of FillFromDataItems, so one body serves every layout.
    CP8D::FillFromDataItems(doc, items, rows);
}

// The template's body is in this source, so its members are emitted here for the three documents.
// A form over a further document type needs its own line, or it will not link.
template class TCP8DDataForm<CP8D::TCP8D_2015>;
template class TCP8DDataForm<CP8D::TCP8D_2016>;
template class TCP8DDataForm<CP8D::TCP8D_2022>;

namespace {
// The columns of the 2016 layout, with the 2022 layout's U after S.
std::vector<TContribColumn> CP8DColumns2016(bool withU)
{
    std::vector<TContribColumn> columns { { "Employee", "Employee", false, false }, { "I", "C_I", true }, { "I - Without Cents", "C_I_1", true, false } };
    static const char* const boxes[][2] = { { "J", "C_J" }, { "K", "C_K" }, { "L", "C_L" }, { "M", "C_M" }, { "N", "C_N" }, { "O", "C_O" },
        { "P", "C_P" }, { "Q", "C_Q" }, { "R", "C_R" }, { "S", "C_S" } };
    for (const auto& box : boxes)
        columns.push_back({ box[0], box[1], true });
    // U comes last, which makes 14 columns instead of 13; there is no T between S and U.
    if (withU)
        columns.push_back({ "U", "C_U", true });
    return columns;
}
} // namespace

TDF_Tax_CP8D::TDF_Tax_CP8D(QWidget* owner)
    : TCP8DDataForm(owner, { { "Employee", "Employee", false, false }, { "C1", "C1", true }, { "C2", "C2", true }, { "C3", "C3", true }, { "C4", "C4", true } })
{
    setObjectName(QStringLiteral("DF_Tax_CP8D"));
}

TDF_Tax_CP8D_2016::TDF_Tax_CP8D_2016(QWidget* owner)
    : TCP8DDataForm(owner, CP8DColumns2016(false))
{
    setObjectName(QStringLiteral("DF_Tax_CP8D_2016"));
}

TDF_Tax_CP8D_2022::TDF_Tax_CP8D_2022(QWidget* owner)
    : TCP8DDataForm(owner, CP8DColumns2016(true))
{
    setObjectName(QStringLiteral("DF_Tax_CP8D_2022"));
}

TWF_Tax_CP8D::TWF_Tax_CP8D(QWidget* owner)
    : TContribWriteForm(owner, QStringLiteral("CP 8D"))
{
    setObjectName(QStringLiteral("WF_Tax_CP8D"));
    auto* v = new QVBoxLayout(this);
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("btnSave"));
    v->addWidget(FolderRow(save));
    OnClick(save, [this] { Save(); });
    resize(640, 110);
}

void TWF_Tax_CP8D::SetElement(const IInterfacePtr& element)
{
    // The element is taken as the general CP8D::TCP8D; its year matters only later, when Save
    // picks the writer.
    VisitElement<CP8D::TCP8D>(element, [this](CP8D::TCP8D& doc) { SetCP8D(doc); });
}

QStringList TWF_Tax_CP8D::Save()
{
    // Checked before the run starts, so a form without a document stops with a message and no file
    // is begun.
    if (!FFormat)
        throw EUserError(QStringLiteral("CP 8D was given no document"));
    const CP8D::TCP8D& doc = *FFormat;
    // Saving leaves the form open: the clerk may save again elsewhere.
    return RunFiles(LoadResString(rc_CreateTextFile), [&](TFileRun& run) {
        // The writer follows the year in the document's header, not any control of this form.
        const std::unique_ptr<CP8D::TExport_CP8D> writer = CP8D::TExport_CP8D_Factory::New(doc.GetHeader().Year);
        writer->SetCP8D(doc);
        for (const TExportFile& file : writer->Execute()) {
            // The test is case-sensitive and looks at the first letter only; files starting with a
            // capital M take the quiet path, one at a time.
            if (file.FileName.startsWith(u'M'))
                run.SaveQuietly(file);
            else
                run.Save({ file });
        }
    });
}
