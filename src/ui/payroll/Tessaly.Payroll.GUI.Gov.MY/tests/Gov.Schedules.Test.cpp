// The SOCSO registration lists (Borang 2 and 3), the contribution schedule
// forms, and every printed form of the two returns: each template drawn
// over its processor, page 1 written as a picture and its text read back
// with the figures the screens handed over.

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>

#include "App.Command.h"
#include "App.Session.h"
#include "Contrib.Schedule.Forms.h"
#include "DataSnap.AccessRight.h"
#include "Dialog.Service.h"
#include "EIS.Forms.h"
#include "DragDrop.h"
#include "EPF.BorangA.Forms.h"
#include "Gov.Forms.Fixture.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Edit.h"
#include "Offscreen.Kit.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Access.h"
#include "Report.FormSet.h"
#include "Report.FormSet.Screens.h"
#include "Report.Pdf.h"
#include "Report.Render.h"
#include "Report.Template.h"
#include "Report.Window.h"
#include "SOCSO.Borang8A.Forms.h"
#include "SOCSO.Registration.Forms.h"

namespace {
// The text of page 1 of a template drawn over a processor's data, the page
// written as <png>.png for a look.
QString PrintedText(const QString& reportID, const IDataProcessorPtr& dp, const QString& png)
{
    QTemporaryDir work;
    const QString pdf = QDir(work.path()).filePath(QStringLiteral("page.pdf"));
    TReportRenderer renderer(TReportTemplates::Get(reportID), dp->GetDataItems());
    EXPECT_GE(renderer.WritePdf(pdf), 1);
    const QImage page = TReportRenderer(TReportTemplates::Get(reportID), dp->GetDataItems()).PageImage(0);
    EXPECT_FALSE(TOffscreenKit::IsBlank(page));
    EXPECT_TRUE(page.save(QDir(TOffscreenKit::ScreenshotDirectory()).filePath(png + QStringLiteral(".png"))));
    return ReportPdf::Text(pdf).simplified();
}

// A processor of parameters run with a form's values.
IDataProcessorPtr RunWith(const QString& key, const TCatalog_ValuesPtr& params)
{
    const auto broker = TAppSession::Broker();
    return TPrintWithParams { key, key, params }.Execute(DataProcessorBrokerOf(*broker), TAccessRight(broker->GetSession()));
}

QString FooterOfFirst(TReportWindow& window)
{
    auto* grid = window.DataForm()->findChild<TGridView*>(QStringLiteral("gvMain"));
    return grid && grid->Model() ? grid->FooterText(0) : QString();
}
} // namespace

// Borang 2 of the month the twelve joined lists them; a month without
// joiners an empty grid with "Count = 0". Codes dropped from a browse grid
// join the employee selection, the other lists stay empty.
TEST_F(GovForms, SOCSOBorang2ListsTheMonthsJoiners)
{
    const auto window = Window(TSetup_Payroll::NewReport_SOCSO_Borang2());
    auto* pf = dynamic_cast<IReportParamForm*>(window->ReportRun().ParamForm());
    ASSERT_TRUE(pf);
    QWidget* form = window->ReportRun().ParamForm();
    EXPECT_EQ(form->objectName(), "PF_SOCSOBorang2");
    auto* target = dynamic_cast<IDropTarget_SetLookupValue*>(form);
    ASSERT_TRUE(target);
    target->SetLookupValue(QStringLiteral("HR_Employee"), { Code(1), Code(2) });
    for (const auto& [name, value] : pf->GetDataParams()) {
        if (name == QLatin1String("Year") || name == QLatin1String("Month"))
            continue;
        const auto list = std::dynamic_pointer_cast<IValueList>(value);
        ASSERT_TRUE(list) << name.toStdString();
        EXPECT_EQ(list->AsStrings(), name == QLatin1String("Employee") ? QStringList({ Code(1), Code(2) }) : QStringList()) << name.toStdString();
    }
    form->findChild<TMultiLookupEdit*>(QStringLiteral("HR_Employee"))->SetValues({});
    form->findChild<QSpinBox*>(QStringLiteral("edYear"))->setValue(2010);
    form->findChild<QSpinBox*>(QStringLiteral("edMonth"))->setValue(1);
    window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    EXPECT_EQ(FooterOfFirst(*window), "Count = 12");
    window->Pages()->setCurrentWidget(window->DataForm());
    EXPECT_FALSE(TOffscreenKit::SavePng(window.get(), QStringLiteral("socso-borang2-data")).isEmpty());
    const QString text = PrintedText(QStringLiteral("{D54F3961-0231-4267-9EA6-0FF2D2A8638F}"), window->ReportRun().DataProcessor(),
        QStringLiteral("socso-borang2-page1"));
    EXPECT_TRUE(text.contains(Name(1))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("04/01/2010"))) << text.toStdString();

    form->findChild<QSpinBox*>(QStringLiteral("edYear"))->setValue(2024);
    window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    EXPECT_EQ(FooterOfFirst(*window), "Count = 0");
}

TEST_F(GovForms, SOCSOBorang3ListsTheMonthsLeavers)
{
    const auto window = Window(TSetup_Payroll::NewReport_SOCSO_Borang3());
    QWidget* form = window->ReportRun().ParamForm();
    EXPECT_EQ(form->objectName(), "PF_SOCSOBorang3");
    form->findChild<QSpinBox*>(QStringLiteral("edYear"))->setValue(2024);
    form->findChild<QSpinBox*>(QStringLiteral("edMonth"))->setValue(6);
    window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    EXPECT_EQ(FooterOfFirst(*window), "Count = 1");
    window->Pages()->setCurrentWidget(window->DataForm());
    EXPECT_FALSE(TOffscreenKit::SavePng(window.get(), QStringLiteral("socso-borang3-data")).isEmpty());
    const QString text = PrintedText(QStringLiteral("{DC65A4FD-69FD-4A8D-810D-8BF89737F348}"), window->ReportRun().DataProcessor(),
        QStringLiteral("socso-borang3-page1"));
    EXPECT_TRUE(text.contains(Name(kPeople))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("30/06/2024"))) << text.toStdString();
}

// The EPF table at the month's rates, at a typed percentage and at a typed
// amount; the default-rate label shows only while the box holds "A"; a
// change of month puts both boxes back to "A".
TEST_F(GovForms, EPFScheduleForm)
{
    TfmMaintainEPF f;
    f.Year()->setValue(2024);
    ASSERT_TRUE(f.Model());
    const int rows = f.Model()->RowCount();
    ASSERT_GT(rows, 10);
    auto* ee = f.findChild<QLineEdit*>(QStringLiteral("edEE_EPFRate"));
    auto* label = f.findChild<QLabel*>(QStringLiteral("lbSys_EE_EPFRate"));
    f.show();
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), "(11%)");
    const int employee = f.Model()->ColumnOf(QStringLiteral("EmployeeEPF"));
    const int employer = f.Model()->ColumnOf(QStringLiteral("EmployerEPF"));
    const int row = rows / 2;
    const Currency automatic = f.Model()->Value(row, employee).AsCurrency();
    ee->setText(QStringLiteral("12%"));
    EXPECT_FALSE(label->isVisible());
    EXPECT_GT(f.Model()->Value(row, employee).AsCurrency(), automatic);
    ee->setText(QStringLiteral("A"));
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(f.Model()->Value(row, employee).AsCurrency(), automatic);
    for (const char* text : { "abc", "a" }) {
        ee->setText(QLatin1String(text));
        EXPECT_EQ(f.GetEE_EPFRate()->AsVariant().AsCurrency(), Currency()) << text;
        EXPECT_TRUE(std::dynamic_pointer_cast<IValueCurrency>(f.GetEE_EPFRate())) << text;
    }
    f.findChild<QLineEdit*>(QStringLiteral("edER_EPFRate"))->setText(QStringLiteral("200"));
    EXPECT_TRUE(std::dynamic_pointer_cast<IValueCurrency>(f.GetER_EPFRate()));
    f.Month()->setValue(f.Month()->value() % 12 + 1);
    EXPECT_EQ(ee->text(), "A");
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("edER_EPFRate"))->text(), "A");
    EXPECT_GT(f.Model()->Value(row, employer).AsCurrency(), Currency());
    EXPECT_FALSE(TOffscreenKit::SavePng(&f, QStringLiteral("epf-schedule-form")).isEmpty());

    // The print is of the year and rates on the form.
    const auto params = f.Accept();
    EXPECT_EQ(params->Get(QStringLiteral("Year"))->AsVariant().AsInteger(), 2024);
    EXPECT_TRUE(params->Get(QStringLiteral("EmployerRateAuto"))->AsVariant().AsBoolean());
    const QString text = PrintedText(QStringLiteral("EPF.DP"), RunWith(QStringLiteral("EPF.DP"), params), QStringLiteral("epf-schedule-page1"));
    EXPECT_TRUE(text.contains(f.Model()->DisplayText(0, employee))) << text.toStdString();
}

// The SOCSO schedule of the month on the form: a band's shares add up to
// its total; the print is of the month chosen, not the working date's.
TEST_F(GovForms, SOCSOScheduleForm)
{
    TfmMaintainSOCSO f;
    f.Year()->setValue(2024);
    f.Month()->setValue(9);
    ASSERT_TRUE(f.Model());
    ASSERT_GT(f.Model()->RowCount(), 10);
    const int share = f.Model()->ColumnOf(QStringLiteral("EmployerShare")), own = f.Model()->ColumnOf(QStringLiteral("EmployeeShare")),
              total = f.Model()->ColumnOf(QStringLiteral("Total"));
    for (int r = 0; r < f.Model()->RowCount(); ++r)
        EXPECT_EQ(f.Model()->Value(r, share).AsCurrency() + f.Model()->Value(r, own).AsCurrency(), f.Model()->Value(r, total).AsCurrency()) << r;
    EXPECT_FALSE(TOffscreenKit::SavePng(&f, QStringLiteral("socso-schedule-form")).isEmpty());
    // The rule of September 2022 gives other shares than August's; two
    // months of one rule the same rows.
    const auto sharesOf = [&](int year, int month) {
        f.Year()->setValue(year);
        f.Month()->setValue(month);
        QStringList rows;
        for (int r = 0; r < f.Model()->RowCount(); ++r)
            rows << f.Model()->DisplayText(r, share) + u' ' + f.Model()->DisplayText(r, own);
        return rows;
    };
    EXPECT_NE(sharesOf(2022, 8), sharesOf(2022, 9));
    EXPECT_EQ(sharesOf(2022, 10), sharesOf(2022, 9));
    f.Year()->setValue(2024);
    f.Month()->setValue(9);
    const auto params = f.Accept();
    EXPECT_EQ(params->Get(QStringLiteral("Month"))->AsVariant().AsInteger(), 9);
    const QString text = PrintedText(QStringLiteral("SOCSO.DP"), RunWith(QStringLiteral("SOCSO.DP"), params), QStringLiteral("socso-schedule-page1"));
    EXPECT_TRUE(text.contains(f.Model()->DisplayText(1, total))) << text.toStdString();
}

// The EIS schedule of the month on the form: shares add up to the total;
// a year before EIS (2018) shows its bands without contributions, as the
// pay runs of that year computed none; the print is of the month chosen.
TEST_F(GovForms, EISScheduleForm)
{
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    TBF_EIS f;
    EXPECT_EQ(f.windowTitle(), "EIS Schedule Amendment");
    EXPECT_EQ(f.Year()->value(), 2024);
    EXPECT_EQ(f.Month()->value(), 4);
    ASSERT_TRUE(f.Model());
    ASSERT_GT(f.Model()->RowCount(), 10);
    const int employer = f.Model()->ColumnOf(QStringLiteral("EmployerEIS")), employee = f.Model()->ColumnOf(QStringLiteral("EmployeeEIS")),
              total = f.Model()->ColumnOf(QStringLiteral("Total"));
    for (int r = 0; r < f.Model()->RowCount(); ++r)
        EXPECT_EQ(f.Model()->Value(r, employer).AsCurrency() + f.Model()->Value(r, employee).AsCurrency(), f.Model()->Value(r, total).AsCurrency()) << r;
    EXPECT_FALSE(TOffscreenKit::SavePng(&f, QStringLiteral("eis-schedule-form")).isEmpty());
    EXPECT_TRUE(dialogs->Texts().isEmpty()) << dialogs->Texts().join(u'|').toStdString();
    f.Year()->setValue(2017);
    ASSERT_TRUE(f.Model());
    for (int r = 0; r < f.Model()->RowCount(); ++r)
        EXPECT_EQ(f.Model()->Value(r, total).AsCurrency(), Currency()) << r;
    EXPECT_TRUE(dialogs->Texts().isEmpty()) << dialogs->Texts().join(u'|').toStdString();
    f.Year()->setValue(2024);
    f.Month()->setValue(9);
    ASSERT_TRUE(f.Model());
    EXPECT_GT(f.Model()->RowCount(), 10);
    const auto params = f.Accept();
    EXPECT_EQ(params->Get(QStringLiteral("Month"))->AsVariant().AsInteger(), 9);
    const QString text = PrintedText(QStringLiteral("EIS.DP"), RunWith(QStringLiteral("EIS.DP"), params), QStringLiteral("eis-schedule-page1"));
    EXPECT_TRUE(text.contains(QLatin1String("EIS CONTRIBUTION SCHEDULE"))) << text.toStdString();
    EXPECT_TRUE(text.contains(f.Model()->DisplayText(1, total))) << text.toStdString();
}

// The PCB schedule: the page of children shows its columns under their
// bands; a typed range is at most RM 5,000 wide, one row per ringgit; whole
// ringgit before 2014; the column in focus stands out; the print is of the
// month on the form.
TEST_F(GovForms, PCBScheduleForm)
{
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    TfmMaintainPCB f;
    f.resize(1280, 800);
    f.show();
    EXPECT_EQ(f.windowTitle(), "PCB Schedule Amendment");
    f.Year()->setValue(2024);
    f.Month()->setValue(3);
    ASSERT_TRUE(f.Model());
    const int standardRows = f.Model()->RowCount();
    ASSERT_GT(standardRows, 20);
    EXPECT_EQ(f.Grid()->CurrentRow(), 0);
    const auto shown = [&](const char* field) { return f.Model()->Column(f.Model()->ColumnOf(QLatin1String(field))).Visible; };
    const auto band = [&](const char* caption) {
        const auto& bands = f.Grid()->Bands();
        for (size_t i = 0; i < bands.size(); ++i)
            if (bands[i].Caption == QLatin1String(caption))
                return f.Grid()->BandRect(int(i));
        ADD_FAILURE() << caption;
        return QRect();
    };
    struct {
        const char* field;
        bool low, high;
    } const columns[] = { { "C1B", true, false }, { "C2K", true, false }, { "C2KA10", true, false }, { "C2KA11", false, true },
        { "C3KA10", true, false }, { "C3KA20", false, true }, { "StartWith", true, true }, { "EndWith", true, true } };
    for (const auto& c : columns)
        EXPECT_EQ(shown(c.field), c.low) << c.field;
    EXPECT_FALSE(band("Category 1").isEmpty());
    // Category 2 spans K to KA10, not a column more.
    const int k = f.Model()->ColumnOf(QStringLiteral("C2K")), ka10 = f.Model()->ColumnOf(QStringLiteral("C2KA10"));
    auto* header = f.Grid()->Table()->horizontalHeader();
    EXPECT_EQ(band("Category 2").width(), header->sectionViewportPosition(ka10) + header->sectionSize(ka10) - header->sectionViewportPosition(k));
    EXPECT_FALSE(TOffscreenKit::SavePng(&f, QStringLiteral("pcb-schedule-form")).isEmpty());

    f.findChild<QRadioButton*>(QStringLiteral("rbChildren11"))->setChecked(true);
    EXPECT_EQ(f.ChildBase(), 11);
    for (const auto& c : columns)
        EXPECT_EQ(shown(c.field), c.high) << c.field;
    EXPECT_TRUE(band("Category 1").isEmpty());
    EXPECT_FALSE(band("Category 3").isEmpty());
    EXPECT_FALSE(TOffscreenKit::SavePng(&f, QStringLiteral("pcb-schedule-form-children-11")).isEmpty());
    f.findChild<QRadioButton*>(QStringLiteral("rbChildren0"))->setChecked(true);

    // The range: From sets To to the next RM 5,000; a To outside 0 to 5,000
    // above From is put back; nothing is rebuilt until asked.
    auto* custom = f.findChild<QCheckBox*>(QStringLiteral("cbRemuneration"));
    auto* rebuild = f.findChild<QPushButton*>(QStringLiteral("btnRebuild"));
    EXPECT_FALSE(rebuild->isEnabled());
    EXPECT_FALSE(f.RemunerationFrom()->isEnabled());
    custom->setChecked(true);
    EXPECT_TRUE(rebuild->isEnabled());
    f.RemunerationFrom()->setValue(12345);
    EXPECT_EQ(f.RemunerationTo()->value(), 15000);
    f.RemunerationTo()->setValue(20000);
    EXPECT_EQ(f.RemunerationTo()->value(), 15000);
    f.RemunerationTo()->setValue(12000);
    EXPECT_EQ(f.RemunerationTo()->value(), 15000);
    f.RemunerationTo()->setValue(14000);
    EXPECT_EQ(f.RemunerationTo()->value(), 14000);
    const int before = f.Model()->RowCount();
    rebuild->click();
    ASSERT_TRUE(f.Model());
    EXPECT_NE(f.Model()->RowCount(), before);
    ASSERT_EQ(f.Model()->RowCount(), 14000 - 12345 + 1);
    const int start = f.Model()->ColumnOf(QStringLiteral("StartWith")), end = f.Model()->ColumnOf(QStringLiteral("EndWith"));
    EXPECT_EQ(f.Model()->DisplayText(0, start), "12345");
    EXPECT_EQ(f.Model()->DisplayText(f.Model()->RowCount() - 1, start), "14000");
    EXPECT_EQ(f.Model()->Column(start).Caption.trimmed(), "");
    EXPECT_FALSE(f.Model()->Column(end).Visible);
    EXPECT_FALSE(f.Model()->Column(end).Customisable);
    // More pay, no less tax; more children, no more.
    const int c2k = f.Model()->ColumnOf(QStringLiteral("C2K")), c2ka3 = f.Model()->ColumnOf(QStringLiteral("C2KA3"));
    const int last = f.Model()->RowCount() - 1;
    EXPECT_GE(f.Model()->Value(last, c2k).AsCurrency(), f.Model()->Value(0, c2k).AsCurrency());
    EXPECT_GE(f.Model()->Value(0, c2k).AsCurrency(), f.Model()->Value(0, c2ka3).AsCurrency());
    EXPECT_GT(f.Model()->Value(0, c2k).AsCurrency(), Currency());
    EXPECT_TRUE(f.Model()->DisplayText(0, c2k).contains(u'.')) << f.Model()->DisplayText(0, c2k).toStdString();
    EXPECT_FALSE(TOffscreenKit::SavePng(&f, QStringLiteral("pcb-schedule-form-range")).isEmpty());
    custom->setChecked(false);
    EXPECT_EQ(f.Model()->RowCount(), standardRows);
    EXPECT_TRUE(f.Model()->Column(end).Visible);

    // The column in focus is marked, and the mark follows it.
    f.Grid()->Table()->setCurrentIndex(f.Model()->index(2, c2ka3));
    const auto marked = [&](int column) { return f.Model()->data(f.Model()->index(3, column), Qt::BackgroundRole).isValid(); };
    EXPECT_TRUE(marked(c2ka3));
    EXPECT_FALSE(marked(c2k));
    f.Grid()->Table()->setCurrentIndex(f.Model()->index(2, c2k));
    EXPECT_TRUE(marked(c2k));
    EXPECT_FALSE(marked(c2ka3));

    // Whole ringgit in the tables before 2014.
    f.Year()->setValue(2013);
    ASSERT_TRUE(f.Model());
    int taxed = 0;
    for (int r = 0; r < f.Model()->RowCount() && !taxed; ++r)
        if (f.Model()->Value(r, c2k).AsCurrency() > Currency())
            taxed = r;
    ASSERT_GT(taxed, 0);
    EXPECT_FALSE(f.Model()->DisplayText(taxed, c2k).contains(u'.')) << f.Model()->DisplayText(taxed, c2k).toStdString();
    EXPECT_TRUE(dialogs->Texts().isEmpty()) << dialogs->Texts().join(u'|').toStdString();

    // The print is of the month and range on the form (a range of a page:
    // the year's standard bands run to thousands of rows).
    f.Year()->setValue(2024);
    f.Month()->setValue(6);
    custom->setChecked(true);
    f.RemunerationFrom()->setValue(6000);
    f.RemunerationTo()->setValue(6040);
    rebuild->click();
    ASSERT_EQ(f.Model()->RowCount(), 41);
    const auto params = f.Accept();
    EXPECT_EQ(params->Get(QStringLiteral("Month"))->AsVariant().AsInteger(), 6);
    EXPECT_EQ(params->Get(QStringLiteral("ChildBase"))->AsVariant().AsInteger(), 0);
    EXPECT_TRUE(params->Get(QStringLiteral("CustomRemuneration"))->AsVariant().AsBoolean());
    EXPECT_EQ(params->Get(QStringLiteral("RemunerationTo"))->AsVariant().AsInteger(), 6040);
    const QString text = PrintedText(f.ReportID(), RunWith(QStringLiteral("PCB.DP"), params), QStringLiteral("pcb-schedule-page1"));
    EXPECT_TRUE(text.contains(QLatin1String("PCB) SCHEDULE June 2024"))) << text.toStdString();
    const int ka20 = f.Model()->ColumnOf(QStringLiteral("C3KA20"));
    for (const QString& figure : { f.Model()->DisplayText(0, c2k), f.Model()->DisplayText(0, c2ka3), f.Model()->FormatValue(f.Model()->Value(0, ka20), ka20) })
        EXPECT_TRUE(text.contains(QStringLiteral("6000")) && text.contains(figure)) << figure.toStdString() << " in " << text.toStdString();
    EXPECT_TRUE(f.Model()->DisplayText(0, c2k).contains(u'.'));

    // The print of 2013 in whole ringgit, as the table shows it.
    f.Year()->setValue(2013);
    rebuild->click();
    const QString whole = f.Model()->DisplayText(0, c2k);
    ASSERT_FALSE(whole.contains(u'.')) << whole.toStdString();
    ASSERT_NE(whole, "-");
    const QString text2013 = PrintedText(f.ReportID(), RunWith(QStringLiteral("PCB.DP"), f.Accept()), QStringLiteral("pcb-schedule-2013-page1"));
    EXPECT_TRUE(text2013.contains(QStringLiteral(" %1 ").arg(whole))) << whole.toStdString() << " in " << text2013.toStdString();
    EXPECT_FALSE(text2013.contains(QStringLiteral("%1.00").arg(whole))) << text2013.toStdString();
}

// EIS Borang 2 of the parameter form's month, printed from its template
// alone: the month's joiners by name.
TEST_F(GovForms, EISBorang2Printed)
{
    // One of them joined in March, for the time of the test.
    Seed->Db->Execute("UPDATE HR_EMP SET JoinDate = ? WHERE Code = ?", { TDateTime::EncodeDate(2024, 3, 11), Code(5) });
    struct TRestore {
        ~TRestore() { Seed->Db->Execute("UPDATE HR_EMP SET JoinDate = ? WHERE Code = ?", { TDateTime::EncodeDate(2010, 1, 4), Code(5) }); }
    } restore;
    TPF_EIS_Borang2 pf;
    pf.Year()->setValue(2024);
    pf.Month()->setValue(3);
    const auto params = TCatalog_Values::New();
    for (const auto& [name, value] : pf.GetDataParams())
        params->Add(name, value);
    const IDataProcessorPtr dp = RunWith(QStringLiteral("EIS.Borang2.DP"), params);
    const QString text = PrintedText(QStringLiteral("{E9FC5297-430A-4A8F-B2ED-5F8B4D57CE89}"), dp, QStringLiteral("eis-borang2-page1"));
    EXPECT_TRUE(text.contains(QLatin1String("EIS BORANG 2 / 2A"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("March 2024"))) << text.toStdString();
    ASSERT_EQ(dp->GetDataItems().Get(QStringLiteral("Main_2"))->RecordCount(), 1);
    EXPECT_TRUE(text.contains(Name(5))) << text.toStdString();
}

// The forms the agencies' write forms print: BBCD (in a preview of its own
// that prints and saves) and the EPF label over the month's document,
// Lampiran A and the SOCSO label over three contributions (196.85).
TEST_F(GovForms, TheAgenciesPrintedForms)
{
    const auto window = Window(TSetup_Payroll::NewReport_EPF_BorangA());
    TDF_EPFBorangA df;
    df.Visit_DataProcessor(window->ReportRun().DataProcessor());
    EPFA::TA a;
    df.DP_To_A(a);
    TWF_EPFBorangA_2007 epf;
    epf.Visit(a);
    const auto bbcd = epf.BBCDParams();
    const QString amount = bbcd->Get(QStringLiteral("ContributionAmt"))->AsString();
    const QString bbcdText = PrintedText(QStringLiteral("EPF.BorangBBCD.DP"), RunWith(QStringLiteral("EPF.BorangBBCD.DP"), bbcd), QStringLiteral("epf-bbcd-page1"));
    EXPECT_TRUE(bbcdText.contains(QLatin1String("March 2024"))) << bbcdText.toStdString();
    EXPECT_TRUE(bbcdText.contains(QLatin1String("Rosnah Binti Ahmad"))) << bbcdText.toStdString();
    const Currency total = bbcd->Get(QStringLiteral("ContributionAmt"))->AsVariant().AsCurrency();
    EXPECT_TRUE(bbcdText.contains(QStringLiteral("RM %1").arg(FormatFloat(QStringLiteral(",0.00"), total)))) << bbcdText.toStdString() << amount.toStdString();
    // The slip says whose it is and how it is paid, in words.
    EXPECT_TRUE(bbcdText.contains(QLatin1String("Syarikat Maju Jaya Sdn Bhd"))) << bbcdText.toStdString();
    EXPECT_TRUE(bbcdText.contains(QLatin1String("012345678")));
    EXPECT_TRUE(bbcdText.contains(QLatin1String("Cheque, money order or other")));
    // Printed from the write form, the slip opens in a preview of its own
    // with Print and Save as PDF beside the page buttons; Save as PDF
    // writes the pages shown under the name the clerk gives.
    {
        TReportPreview* preview = nullptr;
        RunFormSetPrint({ QStringLiteral("EPF.BorangBBCD.DP"), QStringLiteral("EPF.BorangBBCD.DP"), epf.BBCDParams() }, TAppSession::Broker(), &preview);
        ASSERT_TRUE(preview);
        std::unique_ptr<TReportPreview> owned(preview);
        for (const char* button : { "btnPrintPages", "btnSavePdf" }) {
            auto* b = preview->findChild<QToolButton*>(QLatin1String(button));
            ASSERT_TRUE(b) << button;
            EXPECT_TRUE(b->isVisible()) << button;
        }
        preview->resize(900, 700);
        EXPECT_FALSE(TOffscreenKit::SavePng(preview, QStringLiteral("epf-bbcd-preview"), QSize(900, 700)).isEmpty());
        QTemporaryDir folder;
        auto dialogs = std::make_shared<TScriptedDialogs>();
        TDialogsOverride scripted(dialogs);
        dialogs->AnswerFile(QDir(folder.path()).filePath(QStringLiteral("bbcd-march")));
        const QString written = preview->SavePdf();
        EXPECT_EQ(dialogs->FilesProposed(), QStringList { "EPF Borang BBCD.pdf" });
        ASSERT_EQ(written, QDir(folder.path()).filePath(QStringLiteral("bbcd-march.pdf")));
        EXPECT_EQ(ReportPdf::Pages(written), 1);
        EXPECT_TRUE(ReportPdf::Text(written).contains(QLatin1String("Syarikat Maju Jaya Sdn Bhd")));
        EXPECT_EQ(preview->SavePdf(), QString()) << "cancelled: nothing written";
    }
    const QString label = PrintedText(QStringLiteral("EPF.BorangA.DiscLabel.DP"), RunWith(QStringLiteral("EPF.BorangA.DiscLabel.DP"), epf.DiscLabelParams()),
        QStringLiteral("epf-disc-label-page1"));
    EXPECT_TRUE(label.contains(QLatin1String("Employees: 12"))) << label.toStdString();

    SOCSO8A::T8A s;
    s.Header().Year = 2024;
    s.Header().Month = 3;
    s.Header().CompanyName = QStringLiteral("Syarikat Maju Jaya Sdn Bhd");
    s.Header().SOCSONo_New = QStringLiteral("E12345678901");
    for (const Currency c : { 49.40_cur, 35.10_cur, 112.35_cur })
        s.NewDetail().Contribution = c;
    TWF_SOCSOBorang8A socso;
    socso.Visit(s);
    const QString lampiran = PrintedText(QStringLiteral("SOCSO.LampiranA.DP"), RunWith(QStringLiteral("SOCSO.LampiranA.DP"), socso.LampiranAParams()),
        QStringLiteral("socso-lampiran-a-page1"));
    EXPECT_TRUE(lampiran.contains(QLatin1String("RM 196.85"))) << lampiran.toStdString();
    EXPECT_TRUE(lampiran.contains(QLatin1String("Employees 3"))) << lampiran.toStdString();
    EXPECT_TRUE(lampiran.contains(QLatin1String("Syarikat Maju Jaya Sdn Bhd"))) << lampiran.toStdString();
    EXPECT_TRUE(lampiran.contains(QLatin1String("E12345678901")));
    EXPECT_FALSE(lampiran.contains(QLatin1String("C cash;"))) << "no legend of codes";
    const QString socsoLabel = PrintedText(QStringLiteral("SOCSO.Borang8A.DiscLabel.DP"),
        RunWith(QStringLiteral("SOCSO.Borang8A.DiscLabel.DP"), socso.DiscLabelParams()), QStringLiteral("socso-disc-label-page1"));
    EXPECT_TRUE(socsoLabel.contains(QLatin1String("E12345678901"))) << socsoLabel.toStdString();
    EXPECT_TRUE(socsoLabel.contains(QLatin1String("RM 196.85"))) << socsoLabel.toStdString();
}

// "Print EIS Borang 1 / 1A..." opens the employer's registration form in a
// print preview of its own, as a document of the program, filled from the
// company's profile.
TEST_F(GovForms, EISBorang1OpensItsPreviewFilledFromTheProfile)
{
    TCommandRegistry commands;
    const QString command = QStringLiteral("{A21FB8AD-2FAC-4A52-A689-94213CBF2CA3}");
    commands.Add(std::make_shared<TCommand_Package>(command, QStringLiteral("Tessaly.PayrollCommand.bpl")));
    const auto documents = std::make_shared<TGovDocuments>();
    const TCommandResult opened = commands.Execute(command, documents);
    ASSERT_EQ(opened.Outcome, TCommandOutcome::Done) << opened.Message.toStdString();
    ASSERT_EQ(documents->Windows.size(), 1u);
    auto* preview = dynamic_cast<TReportPreview*>(documents->Windows.front().get());
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->windowTitle(), "EIS Borang 1 / 1A");
    ASSERT_EQ(preview->PageCount(), 1);
    preview->resize(TOffscreenKit::CaptureSize);
    EXPECT_FALSE(TOffscreenKit::SavePng(preview, QStringLiteral("eis-borang1-preview")).isEmpty());
    EXPECT_EQ(preview->Zoom(), 100) << "opened small, the page takes its printed size once the window has room";
    QTemporaryDir folder;
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    dialogs->AnswerFile(QDir(folder.path()).filePath(QStringLiteral("borang1.pdf")));
    const QString pdf = preview->SavePdf();
    ASSERT_FALSE(pdf.isEmpty());
    const QString text = ReportPdf::PageText(pdf, 1);
    for (const char* expected : { "EIS BORANG 1 / 1A", "Syarikat Maju Jaya Sdn Bhd", "E12345678901", "Rosnah Binti Ahmad", "750102105678", "Payroll Executive" })
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    EXPECT_TRUE(ReportPdf::PagePng(pdf, 1, QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("eis-borang1-page1"))));
}
