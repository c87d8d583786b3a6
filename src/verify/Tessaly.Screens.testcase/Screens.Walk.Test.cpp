// The screens a clerk meets in his first month, walked offscreen at the
// capture size on a company the program made, each written as a picture:
// every code shown with its description, every amount in the payroll's
// money format, every date as dd/MM/yyyy, no box without its label.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTabWidget>

#include "Entry.FormSet.h"
#include "Grid.GroupArrange.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "HR.Setup.h"
#include "Lookup.Edit.h"
#include "Payroll.Setup.FormSets.h"
#include "Report.FormSet.Screens.h"
#include "Report.Pdf.h"
#include "Report.Render.h"
#include "Report.Window.h"
#include "Payroll.Trans.Setup.h"
#include "Scenario.Company.h"
#include "Scenario.HR.h"
#include "Scenario.Leave.h"
#include "Scenario.Payroll.h"
#include "Scenario.Screens.h"

namespace {

Currency Cur(const char* text)
{
    return Currency::Parse(QString::fromLatin1(text));
}

const QString kMaintainEmployee = QStringLiteral("{A98810CD-9158-4128-9356-0A209D7F2C34}");

// The company of the walk: its profile, a payment method by Maybank and
// one by cheque, and two employees: a married Malaysian with two children
// paid by Maybank, a foreign worker with his passport paid by cheque.
struct TWalkCompany {
    TScenarioCompany Company;
    QStringList Codes;

    TWalkCompany()
    {
        TScenarioProfile profile;
        profile.CompanyName = QStringLiteral("Syarikat Contoh Sdn. Bhd.");
        profile.RegistrationNo = QStringLiteral("202001012345");
        profile.EPFEmployerNo = QStringLiteral("012345678");
        profile.SOCSOEmployerNo = QStringLiteral("E1234567890Z");
        profile.TaxEmployerNo = QStringLiteral("E 1234567890");
        TScenarioPayroll::SaveProfile(profile);
        TScenarioPaymentMethod maybank;
        maybank.Code = QStringLiteral("MBB");
        maybank.Description = QStringLiteral("Maybank transfer");
        maybank.Bank = QStringLiteral("MBBEMY");
        maybank.BankAccNo = QStringLiteral("514012345678");
        TScenarioPayroll::AddPaymentMethod(maybank);
        TScenarioPaymentMethod cheque;
        cheque.Code = QStringLiteral("CHQ");
        cheque.Description = QStringLiteral("Cheque");
        cheque.PayType = 2;
        TScenarioPayroll::AddPaymentMethod(cheque);

        TScenarioEmployee aminah;
        aminah.Name = QStringLiteral("Aminah binti Yusof");
        aminah.NewIC = QStringLiteral("850115105678");
        aminah.DOB = TDateTime::EncodeDate(1985, 1, 15);
        aminah.Nationality = QStringLiteral("MY");
        aminah.MaritalStatus = QStringLiteral("M");
        aminah.Children = { { QStringLiteral("Nur Aisyah"), TDateTime::EncodeDate(2015, 4, 2) },
            { QStringLiteral("Muhammad Adam"), TDateTime::EncodeDate(2018, 9, 21) } };
        aminah.JoinDate = TDateTime::EncodeDate(2019, 6, 1);
        aminah.Wages = Cur("3500");
        aminah.EPFNo = QStringLiteral("12345670");
        aminah.PaymentMethod = QStringLiteral("MBB");
        aminah.Bank = QStringLiteral("MBBEMY");
        aminah.BankAccNo = QStringLiteral("164012345670");
        Codes << TScenarioHR::AddEmployee(aminah);

        TScenarioEmployee rahim;
        rahim.Name = QStringLiteral("Rahim Uddin");
        rahim.Passport = QStringLiteral("A1234567");
        rahim.Nationality = QStringLiteral("BD");
        rahim.Gender = QStringLiteral("M");
        rahim.DOB = TDateTime::EncodeDate(1990, 3, 3);
        rahim.MaritalStatus = QStringLiteral("S");
        rahim.SOCSOType = 2;
        rahim.EIS = false;
        rahim.JoinDate = TDateTime::EncodeDate(2022, 2, 14);
        rahim.Wages = Cur("1800");
        rahim.PaymentMethod = QStringLiteral("CHQ");
        Codes << TScenarioHR::AddEmployee(rahim);
    }
};

QWidget* PageOf(QTabWidget& pages, const QString& caption)
{
    for (int i = 0; i < pages.count(); ++i)
        if (pages.tabText(i) == caption) {
            pages.setCurrentIndex(i);
            return pages.widget(i);
        }
    return nullptr;
}

// What a box shows: never a GUID, never a bare number 0 or a code without
// its words; dates as dd/MM/yyyy.
::testing::AssertionResult ShowsNothingRaw(const QString& where, const QString& text)
{
    static const QRegularExpression guid(QStringLiteral("\\{?[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-"));
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}"));
    if (guid.match(text).hasMatch() || iso.match(text).hasMatch())
        return ::testing::AssertionFailure() << where.toStdString() << " shows " << text.toStdString();
    return ::testing::AssertionSuccess();
}

// Every shown column of a drop-down holds each of its texts whole, the
// item's margins beside them and a blank's room before the next column's
// line, so that no letter touches it.
::testing::AssertionResult ColumnsHoldTheirTexts(QAbstractItemView* list)
{
    auto* table = qobject_cast<QTableView*>(list);
    if (!table)
        return ::testing::AssertionFailure() << "the drop-down is no grid";
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1)
        + table->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    for (int c = 0; c < table->model()->columnCount(); ++c) {
        if (table->isColumnHidden(c))
            continue;
        for (int r = 0; r < table->model()->rowCount(); ++r) {
            const QString text = table->model()->index(r, c).data().toString();
            if (table->fontMetrics().horizontalAdvance(text) + margins > table->columnWidth(c))
                return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" is cut in a column " << table->columnWidth(c) << " wide";
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// The employee screen of a married employee with two children: the
// payroll page's lookups show their codes' words (the bank beside its
// code, the bonus wages by its script's name), a drop-down lists its rows,
// the EIS categories are the rules' words only, the join date is
// dd/MM/yyyy, the family page labels every box and the children's footer
// counts them.
TEST(ScreensWalk, TheEmployeeScreenShowsNothingRaw)
{
    TWalkCompany walk;
    auto* screen = dynamic_cast<TClassicFormSet*>(TScenarioScreens::Run(walk.Company, kMaintainEmployee));
    ASSERT_TRUE(screen);
    screen->OpenEntry(walk.Codes[0]);
    auto* pages = screen->findChild<QTabWidget*>(QStringLiteral("pc"));
    ASSERT_TRUE(pages);
    TOffscreenKit::SavePng(screen, QStringLiteral("Walk.Employee"));

    QWidget* payroll = PageOf(*pages, QStringLiteral("Payroll Info."));
    ASSERT_TRUE(payroll);
    TOffscreenKit::SavePng(screen, QStringLiteral("Walk.Employee.Payroll"));
    EXPECT_LE(screen->width(), TOffscreenKit::CaptureSize.width()) << "the page is wider than the window";
    auto* bonus = payroll->findChild<TLookupEdit*>(QStringLiteral("edBonusWages"));
    ASSERT_TRUE(bonus);
    EXPECT_LE(bonus->fontMetrics().horizontalAdvance(bonus->ShownText()) + 30, bonus->Combo()->width()) << bonus->ShownText().toStdString() << " is cut";
    for (TLookupEdit* lookup : payroll->findChildren<TLookupEdit*>()) {
        SCOPED_TRACE(lookup->objectName().toStdString());
        EXPECT_TRUE(ShowsNothingRaw(lookup->objectName(), lookup->ShownText()));
    }
    TLookupEdit* bank = nullptr;
    for (TLookupEdit* lookup : payroll->findChildren<TLookupEdit*>())
        if (lookup->Value() == QLatin1String("MBBEMY"))
            bank = lookup;
    ASSERT_TRUE(bank);
    EXPECT_NE(bank->ShownText(), QStringLiteral("MBBEMY")) << "the bank's code alone";
    // The drop-down as a clerk opens it to pick another bank.
    ASSERT_TRUE(screen->Entry().Execute(TEntryFormSet::Edit));
    TOffscreenKit::ProcessEvents();
    ASSERT_TRUE(bank->isEnabled());
    bank->ShowPopup();
    TOffscreenKit::ProcessEvents();
    QAbstractItemView* list = bank->Combo()->view();
    EXPECT_GT(list->height(), 4 * list->sizeHintForRow(0)) << "the banks' list is " << list->height() << " high";
    EXPECT_TRUE(ColumnsHoldTheirTexts(list));
    TOffscreenKit::SavePng(list->window(), QStringLiteral("Walk.Employee.Bank.List"), list->window()->size());
    TOffscreenKit::SavePng(screen, QStringLiteral("Walk.Employee.Bank.Open"));
    bank->Combo()->hidePopup();

    for (QComboBox* combo : payroll->findChildren<QComboBox*>())
        for (int i = 0; i < combo->count(); ++i)
            EXPECT_NE(combo->itemText(i), QStringLiteral("0")) << combo->objectName().toStdString();

    for (QLineEdit* edit : screen->findChildren<QLineEdit*>())
        EXPECT_TRUE(ShowsNothingRaw(edit->objectName(), edit->text()));
    auto* join = screen->findChild<QLineEdit*>(QStringLiteral("edJoinDate"));
    ASSERT_TRUE(join);
    EXPECT_EQ(join->text(), "01/06/2019");

    QWidget* family = PageOf(*pages, QStringLiteral("Family"));
    ASSERT_TRUE(family);
    TOffscreenKit::SavePng(screen, QStringLiteral("Walk.Employee.Family"));
    // Every box has its label, but the address's lines under its first.
    for (QLineEdit* edit : family->findChildren<QLineEdit*>()) {
        if (edit->objectName().startsWith(QLatin1String("edSpouseAddress")) && edit->objectName() != QLatin1String("edSpouseAddress1"))
            continue;
        const QWidget* label = nullptr;
        for (QLabel* l : family->findChildren<QLabel*>())
            if (!l->text().isEmpty() && std::abs(l->geometry().center().y() - edit->geometry().center().y()) < 6 && l->geometry().right() <= edit->x()
                && edit->x() - l->geometry().right() < 40)
                label = l;
        EXPECT_TRUE(label) << edit->objectName().toStdString() << " has no label";
    }
    QWidget* children = PageOf(*pages, QStringLiteral("Child"));
    ASSERT_TRUE(children);
    TOffscreenKit::SavePng(screen, QStringLiteral("Walk.Employee.Child"));
    auto* grid = children->findChild<TGridView*>();
    ASSERT_TRUE(grid && grid->Model());
    EXPECT_EQ(grid->Model()->RowCount(), 2);
    const int counted = grid->Model()->ColumnOf(QStringLiteral("NumOfChildren"));
    ASSERT_GE(counted, 0);
    EXPECT_EQ(grid->FooterText(counted), "2");
    // The relief a child is counted under, by its words, read whole.
    const int relief = grid->Model()->ColumnOf(QStringLiteral("TaxCode"));
    ASSERT_GE(relief, 0);
    const QString reliefText = grid->Model()->DisplayText(0, relief);
    EXPECT_TRUE(reliefText.startsWith(QLatin1String("TC.1000 - ")) && reliefText.size() > 12) << reliefText.toStdString();
    EXPECT_GT(grid->Table()->horizontalHeader()->sectionSize(relief), grid->Table()->fontMetrics().horizontalAdvance(reliefText) + 8) << reliefText.toStdString();
    // A child typed in is counted at once, before the employee is saved.
    for (QPushButton* button : children->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Add Child"))
            button->click();
    TOffscreenKit::ProcessEvents();
    ASSERT_EQ(grid->Model()->RowCount(), 3);
    EXPECT_EQ(grid->Model()->DisplayText(2, counted), "1");
    EXPECT_EQ(grid->FooterText(counted), "3");
}

// The overtime screen's unit: the drop-down shows each unit, with its
// picture, whole ("Hourly" of a new company's default overtime too), in the
// box and in its list.
TEST(ScreensWalk, TheOvertimesUnitShowsWhole)
{
    TWalkCompany walk;
    auto* screen = dynamic_cast<TClassicFormSet*>(TScenarioScreens::Run(walk.Company, QStringLiteral("{CA30F683-151B-41E5-AD2C-F00FCA566417}")));
    ASSERT_TRUE(screen);
    screen->OpenEntry(QStringLiteral("----"));
    ASSERT_TRUE(screen->Entry().Execute(TEntryFormSet::Edit));
    TOffscreenKit::ProcessEvents();
    auto* unit = screen->findChild<QComboBox*>(QStringLiteral("edUnitType"));
    ASSERT_TRUE(unit);
    const int arrow = unit->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, unit);
    for (int i = 0; i < unit->count(); ++i) {
        unit->setCurrentIndex(i);
        const QString text = unit->itemText(i);
        // The picture, the text and the arrow within the box.
        const int wanted = unit->iconSize().width() + 4 + unit->fontMetrics().horizontalAdvance(text) + arrow;
        EXPECT_GE(unit->width(), wanted) << text.toStdString() << " in a box " << unit->width() << " wide";
    }
    unit->setCurrentIndex(unit->findData(QStringLiteral("H")));
    TOffscreenKit::SavePng(screen, QStringLiteral("Walk.Overtime.UnitType"));
    unit->showPopup();
    TOffscreenKit::ProcessEvents();
    // Each item as wide as its drawing asks (the list's check column, the
    // picture and the text), never cut to "Ho...ly".
    QAbstractItemView* list = unit->view();
    for (int i = 0; i < unit->count(); ++i) {
        const int wanted = list->sizeHintForIndex(list->model()->index(i, unit->modelColumn())).width();
        EXPECT_GE(list->viewport()->width(), wanted) << unit->itemText(i).toStdString();
    }
    TOffscreenKit::SavePng(list->window(), QStringLiteral("Walk.Overtime.UnitType.List"), list->window()->size());
    unit->hidePopup();
    ASSERT_TRUE(screen->Entry().Execute(TEntryFormSet::Cancel));
}

// The payment method as its screen shows it: the paying bank by its name,
// the drop-down a list of banks to pick from.
TEST(ScreensWalk, ThePaymentMethodPicksItsBankByName)
{
    TWalkCompany walk;
    auto* screen = dynamic_cast<TClassicFormSet*>(TScenarioScreens::Run(walk.Company, QStringLiteral("{80638CA0-E54E-4024-9583-7BCF383FD6B1}")));
    ASSERT_TRUE(screen);
    screen->OpenEntry(QStringLiteral("MBB"));
    ASSERT_TRUE(screen->Entry().Execute(TEntryFormSet::Edit));
    TLookupEdit* bank = nullptr;
    for (TLookupEdit* lookup : screen->findChildren<TLookupEdit*>())
        if (lookup->Value() == QLatin1String("MBBEMY"))
            bank = lookup;
    ASSERT_TRUE(bank);
    EXPECT_NE(bank->ShownText(), QStringLiteral("MBBEMY"));
    bank->ShowPopup();
    TOffscreenKit::ProcessEvents();
    QAbstractItemView* list = bank->Combo()->view();
    EXPECT_GT(list->height(), 4 * list->sizeHintForRow(0)) << "the banks' list is " << list->height() << " high";
    EXPECT_TRUE(ColumnsHoldTheirTexts(list));
    bank->Combo()->hidePopup();
    // The net pay's rounding: none said in words, the script a new company
    // keeps offered, and none again once cleared.
    auto* netPay = screen->findChild<TLookupEdit*>(QStringLiteral("edNetPay"));
    ASSERT_TRUE(netPay);
    EXPECT_EQ(netPay->Value(), QString());
    EXPECT_EQ(netPay->ShownText(), "Not rounded");
    // Drawn: other words give another picture.
    const QImage said = netPay->Combo()->grab().toImage();
    netPay->SetEmptyText(QStringLiteral("Paid to the sen"));
    EXPECT_NE(netPay->Combo()->grab().toImage(), said) << "the words are not drawn";
    netPay->SetEmptyText(QStringLiteral("Not rounded"));
    EXPECT_EQ(netPay->Value(), QString());
    TOffscreenKit::SavePng(screen, QStringLiteral("Walk.PaymentMethod"));
    ASSERT_EQ(netPay->Combo()->count(), 1);
    netPay->Combo()->setCurrentIndex(0);
    EXPECT_EQ(netPay->ShownText(), "Payroll Rounding");
    TOffscreenKit::SavePng(screen, QStringLiteral("Walk.PaymentMethod.Rounded"));
    ASSERT_TRUE(netPay->SetValue(QString()));
    EXPECT_EQ(netPay->ShownText(), "Not rounded");
}

// The mid-month run opens on the company's default frequency with its
// periods and its employees listed; without a frequency chosen it says
// what to choose and where a frequency is set up, rather than standing
// empty.
TEST(ScreensWalk, TheFrequencyRunSaysAFrequencyIsSetUpFirst)
{
    TWalkCompany walk;
    QWidget* wizard = TScenarioScreens::Open(QStringLiteral("Form.Payroll.Processor.Frequency"));
    ASSERT_TRUE(wizard);
    auto* hint = wizard->findChild<QLabel*>(QStringLiteral("lbNoFrequency"));
    ASSERT_TRUE(hint);
    TOffscreenKit::SavePng(wizard, QStringLiteral("Walk.Frequency.Wizard"));
    auto* frequency = wizard->findChild<TLookupEdit*>(QStringLiteral("edFrequency"));
    ASSERT_TRUE(frequency);
    EXPECT_EQ(frequency->Value(), "----");
    auto* periods = wizard->findChild<TGridView*>(QStringLiteral("gvFreqDtl"));
    ASSERT_TRUE(periods && periods->Model());
    EXPECT_EQ(periods->Model()->RowCount(), 1) << "the default frequency's one period";
    EXPECT_FALSE(periods->Table()->horizontalScrollBar()->isVisible()) << "the periods' columns are cut";
    EXPECT_FALSE(hint->isVisible());
    ASSERT_TRUE(frequency->SetValue(QString()));
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->text().contains(QLatin1String("Maintain Frequency")));
}

// A loan entered as the clerk types it: the debit of RM 1,000.00 is owed at
// once, in the header and in the running balance of its row; the wizard
// spreads the amount as the money format shows it.
TEST(ScreensWalk, ALoanShowsWhatIsOwedAsItIsTyped)
{
    TWalkCompany walk;
    auto* screen = dynamic_cast<TClassicFormSet*>(TScenarioScreens::Run(walk.Company, QStringLiteral("{D58F07EC-0A43-41A2-9E1D-50EA2988C31E}")));
    ASSERT_TRUE(screen);
    screen->NewEntry();
    TOffscreenKit::ProcessEvents();
    // The plug-in's own classes: the screen is read through its widgets.
    auto* loan = screen->findChild<QWidget*>(QStringLiteral("EF_Loan"));
    ASSERT_TRUE(loan);
    auto* employee = loan->findChild<TLookupEdit*>(QStringLiteral("edCode"));
    ASSERT_TRUE(employee);
    ASSERT_TRUE(employee->SetValue(walk.Codes[0]));
    loan->findChild<QPushButton*>(QStringLiteral("btnAddTransaction"))->click();
    auto* grid = loan->findChild<TGridView*>(QStringLiteral("gvTransaction"));
    ASSERT_TRUE(grid && grid->Model());
    TGridModel& rows = *grid->Model();
    ASSERT_EQ(rows.RowCount(), 1);
    ASSERT_TRUE(rows.setData(rows.index(0, rows.ColumnOf(QStringLiteral("TransType"))), QStringLiteral("LA"), Qt::EditRole));
    ASSERT_TRUE(rows.setData(rows.index(0, rows.ColumnOf(QStringLiteral("DR"))), QStringLiteral("1000"), Qt::EditRole));
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(loan->findChild<QLabel*>(QStringLiteral("lbBalance"))->text(), "1,000.00");
    const int balance = rows.ColumnOf(QStringLiteral("Balance"));
    ASSERT_GE(balance, 0) << "the running balance column";
    EXPECT_EQ(rows.DisplayText(0, balance), "1,000.00");
    // A repayment a run posted reads in full.
    const QString repaid = QStringLiteral("Auto Repayment - Month End Payroll for March 2024");
    ASSERT_TRUE(rows.setData(rows.index(0, rows.ColumnOf(QStringLiteral("Description"))), repaid, Qt::EditRole));
    TOffscreenKit::SavePng(screen, QStringLiteral("Walk.Loan"));
    auto* table = grid->findChild<QTableView*>();
    ASSERT_TRUE(table);
    EXPECT_GT(table->horizontalHeader()->sectionSize(rows.ColumnOf(QStringLiteral("Description"))), table->fontMetrics().horizontalAdvance(repaid) + 8);

    // The wizard, modal, is read and closed as the clerk would.
    QString total;
    QStringList numbers;
    QTimer::singleShot(0, [&] {
        auto* wizard = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!wizard)
            return;
        total = wizard->findChild<QLabel*>(QStringLiteral("lbTotal"))->text();
        wizard->findChild<QSpinBox*>(QStringLiteral("edMonths"))->setValue(4);
        wizard->findChild<QPushButton*>(QStringLiteral("btnGenerate"))->click();
        auto* instalments = wizard->findChild<QTableWidget*>(QStringLiteral("gv"));
        for (int r = 0; instalments && r < instalments->rowCount(); ++r)
            numbers << instalments->item(r, 0)->text();
        TOffscreenKit::SavePng(wizard, QStringLiteral("Walk.Loan.Wizard"), wizard->size());
        wizard->reject();
    });
    PageOf(*loan->findChild<QTabWidget*>(), QStringLiteral("Schedule"));
    loan->findChild<QPushButton*>(QStringLiteral("btnGenerate"))->click();
    EXPECT_EQ(total, "1,000.00");
    EXPECT_EQ(numbers, QStringList({ "1", "2", "3", "4" })) << "the instalments counted from the first";
}

// The pay sheet of the month paid: every amount, the boxes' and the
// figures beside them, in the payroll's money format; the join date as
// dd/MM/yyyy; the SOCSO type by its category.
TEST(ScreensWalk, ThePaySheetShowsItsFiguresAsTheClerkReadsThem)
{
    TWalkCompany walk;
    walk.Company.Dialogs().Answer(qb_Yes);
    const int64_t run = TScenarioPayroll::RunMonthEnd(2024, 3);
    const auto sheet = TScenarioPayroll::OpenPaySheet(2024, run, walk.Codes[0]);
    QWidget* window = sheet->Window();
    ASSERT_TRUE(window);
    TOffscreenKit::SavePng(window, QStringLiteral("Walk.PaySheet"));
    static const QRegularExpression money(QStringLiteral("^(-|\\(?-?\\d{1,3}(,\\d{3})*\\.\\d{2}\\)?)$"));
    for (const char* name : { "edWages", "edEE", "edOtherPay", "edGrossPay", "edAdvanceDeduct", "edGrossDeduct", "edNetPay" }) {
        QWidget* shown = window->findChild<QWidget*>(QLatin1String(name));
        ASSERT_TRUE(shown) << name;
        const QString text = qobject_cast<QLabel*>(shown) ? qobject_cast<QLabel*>(shown)->text() : qobject_cast<QLineEdit*>(shown)->text();
        EXPECT_TRUE(money.match(text).hasMatch()) << name << " shows " << text.toStdString();
    }
    auto* join = window->findChild<QLabel*>(QStringLiteral("edJoinDate"));
    ASSERT_TRUE(join);
    EXPECT_EQ(join->text(), "01/06/2019");
    auto* socso = window->findChild<QLabel*>(QStringLiteral("edSOCSOType"));
    ASSERT_TRUE(socso);
    EXPECT_EQ(socso->text(), "First Category");
}

// A payment method added while the employee screen stands open is in its
// list the next time the list opens, without the screen closed.
TEST(ScreensWalk, ALookupOfAnOpenScreenListsARowAddedMeanwhile)
{
    TWalkCompany walk;
    auto* screen = dynamic_cast<TClassicFormSet*>(TScenarioScreens::Run(walk.Company, kMaintainEmployee));
    ASSERT_TRUE(screen);
    screen->OpenEntry(walk.Codes[0]);
    ASSERT_TRUE(screen->Entry().Execute(TEntryFormSet::Edit));
    auto* method = screen->findChild<TLookupEdit*>(QStringLiteral("edPaymentMethod"));
    ASSERT_TRUE(method);
    const int before = method->Combo()->count();

    TScenarioPaymentMethod cash;
    cash.Code = QStringLiteral("CASH");
    cash.Description = QStringLiteral("Cash");
    cash.PayType = 1;
    TScenarioPayroll::AddPaymentMethod(cash);

    method->ShowPopup();
    TOffscreenKit::ProcessEvents();
    method->Combo()->hidePopup();
    EXPECT_EQ(method->Combo()->count(), before + 1);
    EXPECT_TRUE(method->SetValue(QStringLiteral("CASH")));
}

// The cheque listing of the month names the foreign worker, who has no IC,
// by his passport, on the screen and on the printed page.
TEST(ScreensWalk, TheChequeListingNamesAForeignWorkerByHisPassport)
{
    TWalkCompany walk;
    walk.Company.Dialogs().Answer(qb_Yes);
    const int64_t run = TScenarioPayroll::RunMonthEnd(2024, 3);
    auto* window = dynamic_cast<TReportWindow*>(TScenarioScreens::Run(walk.Company, QStringLiteral("{B02E1981-5566-4A32-86D7-6ED71C4B8124}")));
    ASSERT_TRUE(window);
    QWidget* pf = window->ReportRun().ParamForm();
    ASSERT_TRUE(pf->findChild<TLookupEdit*>(QStringLiteral("edProcess"))->SetValue(QString::number(run)));
    ASSERT_TRUE(pf->findChild<TLookupEdit*>(QStringLiteral("edPaymentMethod"))->SetValue(QStringLiteral("CHQ")));
    window->Run();
    window->Pages()->setCurrentWidget(window->DataForm());
    TOffscreenKit::SavePng(window, QStringLiteral("Walk.Cheque.Listing"));
    auto* grid = window->DataForm()->findChild<TGridView*>();
    ASSERT_TRUE(grid && grid->Model());
    ASSERT_EQ(grid->Model()->RowCount(), 1);
    EXPECT_EQ(grid->Model()->DisplayText(0, grid->Model()->ColumnOf(QStringLiteral("NewIC"))), "A1234567");

    QTemporaryDir work;
    const QString pdf = QDir(work.path()).filePath(QStringLiteral("cheques.pdf"));
    TReportRenderer renderer(window->ReportRun().Template(), window->ReportRun().DataProcessor()->GetDataItems());
    ASSERT_GE(renderer.WritePdf(pdf), 1);
    renderer.PageImage(0).save(QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("Walk.Cheque.Listing-page1.png")));
    const QString page = ReportPdf::Text(pdf).simplified();
    EXPECT_TRUE(page.contains(QLatin1String("Rahim Uddin A1234567"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QLatin1String("IC / Passport"))) << page.toStdString();
}

// Pending Payroll with a bonus entered for March, and the month-end wizard
// of March as the clerk opens them: no box or caption shows a GUID or an
// ISO date, the wizard lists the company's employees.
TEST(ScreensWalk, PendingPayrollAndTheMonthEndOpenOnTheMonth)
{
    TWalkCompany walk;
    walk.Company.Session()->SetWorkingDate(TDateTime::EncodeDate(2024, 3, 31));
    TScenarioPendingItem bonus;
    bonus.Employee = walk.Codes[0];
    bonus.Date = TDateTime::EncodeDate(2024, 3, 20);
    bonus.Amount = Cur("1200");
    bonus.Description = QStringLiteral("Bonus");
    TScenarioPayroll::AddPendingItem(TSetup_Trans::NewPendingBonus(), bonus);

    QWidget* pending = TScenarioScreens::Run(walk.Company, QStringLiteral("{696E7576-FA68-4DE7-85B3-B4F732610C2D}"));
    ASSERT_TRUE(pending);
    TOffscreenKit::SavePng(pending, QStringLiteral("Walk.Pending"));
    auto* tiles = pending->findChild<TGroupArrangeView*>();
    ASSERT_TRUE(tiles);
    ASSERT_FALSE(tiles->Groups().empty());
    ASSERT_FALSE(tiles->Groups().front().Items.empty());
    EXPECT_EQ(tiles->Groups().front().Items.front().InfoText(QStringLiteral("TransCount")), "1 transaction");
    const auto noneRaw = [](QWidget& screen) {
        for (QLabel* label : screen.findChildren<QLabel*>())
            if (label->isVisible()) {
                EXPECT_TRUE(ShowsNothingRaw(label->objectName(), label->text()));
            }
        for (QLineEdit* edit : screen.findChildren<QLineEdit*>())
            if (edit->isVisible()) {
                EXPECT_TRUE(ShowsNothingRaw(edit->objectName(), edit->text()));
            }
    };
    noneRaw(*pending);

    QWidget* wizard = TScenarioScreens::Open(QStringLiteral("Form.Payroll.Processor.MonthEnd"));
    ASSERT_TRUE(wizard);
    TOffscreenKit::SavePng(wizard, QStringLiteral("Walk.MonthEnd.Wizard"));
    noneRaw(*wizard);
    auto* year = wizard->findChild<QSpinBox*>(QStringLiteral("edYear"));
    auto* month = wizard->findChild<QSpinBox*>(QStringLiteral("edMonth"));
    ASSERT_TRUE(year && month);
    EXPECT_EQ(year->value(), 2024);
    EXPECT_EQ(month->value(), 3);
    // The descriptions and references take what the run keeps: 160 and 20
    // characters.
    for (const auto& [name, size] : { std::pair { "edDescription1", 160 }, { "edDescription2", 160 }, { "edRef1", 20 }, { "edRef2", 20 } }) {
        auto* edit = wizard->findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_TRUE(edit) << name;
        EXPECT_EQ(edit->maxLength(), size) << name;
    }
}

// The leave of a year as the clerk opens it from the Open Leave page: the
// year's tile opens the leave window, an employee's row his sheet with his
// day of annual leave; the tile's batch application grid shows the
// employee's name, whole, and join date beside his code once he shows them.
TEST(ScreensWalk, TheLeaveWindowOpensAnEmployeesSheet)
{
    TWalkCompany walk;
    walk.Company.Session()->SetWorkingDate(TDateTime::EncodeDate(2024, 3, 31));
    TScenarioLeave::ComputeEntitlement(2024);
    TScenarioLeave::Apply(walk.Codes[0], QStringLiteral("AL"), TDateTime::EncodeDate(2024, 3, 4));

    QWidget* page = TScenarioScreens::Run(walk.Company, QStringLiteral("{E1B9579E-4D61-4C93-A1E1-8DDBA02FD225}"));
    ASSERT_TRUE(page);
    TOffscreenKit::SavePng(page, QStringLiteral("Walk.Leave.Open"));
    auto* tiles = page->findChild<TGroupArrangeView*>();
    ASSERT_TRUE(tiles);
    ASSERT_FALSE(tiles->Groups().empty());
    ASSERT_FALSE(tiles->Groups().front().Items.empty());
    EXPECT_EQ(tiles->Groups().front().Items.front().InfoText(QStringLiteral("Leave")), "1 day of leave");

    const auto opened = [&](const std::function<void()>& open) -> QWidget* {
        const std::vector<QWidget*> before = walk.Company.Documents();
        open();
        TOffscreenKit::ProcessEvents();
        for (QWidget* document : walk.Company.Documents())
            if (std::find(before.begin(), before.end(), document) == before.end())
                return document;
        return nullptr;
    };
    QWidget* window = opened([&] { tiles->Open(0, 0); });
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "2024 Leave");
    auto* navigator = window->findChild<TGridView*>();
    ASSERT_TRUE(navigator && navigator->Model());
    const int name = navigator->Model()->ColumnOf(QStringLiteral("Name"));
    ASSERT_GE(name, 0);
    int aminah = -1;
    for (int r = 0; r < navigator->Model()->RowCount(); ++r)
        if (navigator->Model()->DisplayText(r, name) == QLatin1String("Aminah binti Yusof"))
            aminah = r;
    ASSERT_GE(aminah, 0);
    emit navigator->Table()->activated(navigator->Table()->model()->index(aminah, 0));
    TOffscreenKit::ProcessEvents();
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("LeaveDockSite"));
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->count(), 2) << "the welcome page and the employee's sheet";
    TOffscreenKit::SavePng(window, QStringLiteral("Walk.Leave.Window.Sheet"));

    tiles->Select(0, 0);
    QMenu menu;
    ASSERT_TRUE(tiles->PopupMenu(menu));
    QAction* batch = nullptr;
    for (QAction* a : menu.actions())
        if (a->text() == QLatin1String("Batch Leave Application..."))
            batch = a;
    ASSERT_TRUE(batch);
    QWidget* applications = opened([&] { batch->trigger(); });
    ASSERT_TRUE(applications);
    auto* grid = applications->findChild<TGridView*>();
    ASSERT_TRUE(grid && grid->Model());
    ASSERT_EQ(grid->Model()->RowCount(), 1);
    for (const char* field : { "Employee.Name", "Employee.JoinDate" }) {
        const int column = grid->Model()->ColumnOf(QLatin1String(field));
        ASSERT_GE(column, 0) << field;
        ASSERT_TRUE(grid->ChooseColumn(column, true)) << field;
    }
    const auto shown = [&](const char* field) {
        const int column = grid->Model()->ColumnOf(QLatin1String(field));
        return std::pair { grid->Model()->Column(column).Caption, grid->Model()->DisplayText(0, column) };
    };
    EXPECT_EQ(shown("Employee.Name"), std::pair(QStringLiteral("Employee Name"), QStringLiteral("Aminah binti Yusof")));
    EXPECT_EQ(shown("Employee.JoinDate"), std::pair(QStringLiteral("Employee Join Date"), QStringLiteral("01/06/2019")));
    // The name is read whole, not cut to its caption's width.
    TOffscreenKit::ProcessEvents();
    EXPECT_GE(grid->Table()->columnWidth(grid->Model()->ColumnOf(QStringLiteral("Employee.Name"))),
        grid->Table()->fontMetrics().horizontalAdvance(QStringLiteral("Aminah binti Yusof")) + 8);
    TOffscreenKit::SavePng(applications, QStringLiteral("Walk.Leave.Batch.EmployeeFields"));
}

namespace {

// The screens a clerk met with faults after a paid month, walked on a
// company the program made: the employee list shows its branch,
// department and join date at its first open; overtime is keyed before
// the run by its hours; a director's fee, which bears no EPF, shows no EPF
// rate; the payslip prints the bonus by the words typed for it.
TEST(ScreensWalk, AMonthsScreensShowWhatTheClerkKeyed)
{
    TWalkCompany walk;
    walk.Company.Session()->SetWorkingDate(TDateTime::EncodeDate(2024, 3, 31));

    auto* list = dynamic_cast<TClassicFormSet*>(TScenarioScreens::Run(walk.Company, kMaintainEmployee));
    ASSERT_TRUE(list);
    TGridModel* employees = list->BrowseGrid()->Model();
    ASSERT_TRUE(employees);
    ASSERT_EQ(employees->RowCount(), 2);
    for (int row = 0; row < employees->RowCount(); ++row)
        for (const char* field : { "Branch", "Department", "JoinDate" })
            EXPECT_FALSE(employees->DisplayText(row, employees->ColumnOf(QLatin1String(field))).trimmed().isEmpty()) << field << " of row " << row;
    TOffscreenKit::SavePng(list, QStringLiteral("Walk.Employee.List"));

    TGridFormSet overtime(TSetup_Trans::NewPendingOvertime(), walk.Company.Broker());
    overtime.Open({ { QStringLiteral("DateFrom"), TValueDate::New(TDateTime::EncodeDate(2024, 3, 1)) },
        { QStringLiteral("DateTo"), TValueDate::New(TDateTime::EncodeDate(2024, 3, 31)) } });
    ASSERT_TRUE(overtime.Execute(QStringLiteral("Entry.Insert")));
    TGridModel& ot = *overtime.Model();
    const std::vector<std::pair<QString, QString>> keyed { { QStringLiteral("PostDate"), QStringLiteral("25/03/2024") },
        { QStringLiteral("EMPLOYEE"), walk.Codes[0] }, { QStringLiteral("WorkUnit"), QStringLiteral("4") } };
    for (const auto& [field, text] : keyed)
        ASSERT_TRUE(ot.setData(ot.index(ot.RowCount() - 1, ot.ColumnOf(field)), text, Qt::EditRole)) << field.toStdString();
    ASSERT_TRUE(overtime.Execute(QStringLiteral("Entry.Save"))) << walk.Company.Dialogs().Texts().join(u'|').toStdString();
    overtime.resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(&overtime, QStringLiteral("Walk.Pending.Overtime"));
    // Saved, the rows as stored now.
    TGridModel& saved = *overtime.Model();
    ASSERT_EQ(saved.RowCount(), 1);
    EXPECT_EQ(TBcd(saved.Value(0, QStringLiteral("WorkUnit")).AsBcd()).ToString(true), "4");

    TScenarioPendingItem fee;
    fee.Employee = walk.Codes[0];
    fee.Date = TDateTime::EncodeDate(2024, 3, 20);
    fee.Amount = Cur("2000");
    fee.Description = QStringLiteral("Director's fee Q1");
    TScenarioPayroll::AddPendingItem(TSetup_Trans::NewPendingDirector(), fee);
    TGridFormSet director(TSetup_Trans::NewPendingDirector(), walk.Company.Broker());
    director.Open({ { QStringLiteral("DateFrom"), TValueDate::New(TDateTime::EncodeDate(2024, 3, 1)) },
        { QStringLiteral("DateTo"), TValueDate::New(TDateTime::EncodeDate(2024, 3, 31)) } });
    TGridModel& fees = *director.Model();
    ASSERT_EQ(fees.RowCount(), 1);
    if (!fees.Value(0, QStringLiteral("EPF")).AsBoolean()) {
        EXPECT_EQ(fees.DisplayText(0, fees.ColumnOf(QStringLiteral("EE_EPFRate"))), "") << "a fee that bears no EPF shows no EPF rate";
    }
    director.resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(&director, QStringLiteral("Walk.Pending.Director"));

    TScenarioPendingItem bonus;
    bonus.Employee = walk.Codes[0];
    bonus.Date = TDateTime::EncodeDate(2024, 3, 20);
    bonus.Amount = Cur("1200");
    bonus.Description = QStringLiteral("Annual Bonus 2023");
    TScenarioPayroll::AddPendingItem(TSetup_Trans::NewPendingBonus(), bonus);
    walk.Company.Dialogs().Answer(qb_Yes);
    const int64_t run = TScenarioPayroll::RunMonthEnd(2024, 3);
    auto opening = TCatalog_Values::New();
    opening->Add(QStringLiteral("PRKey"), TValueInt64::New(run));
    TReportWindow* window = TReportWindow::NewReportWindow(QStringLiteral("{AB6996A3-C43B-4D03-884D-55078D590692}"), TSetup_Payroll::NewReport_Payroll_PaySlip(), opening);
    ASSERT_TRUE(window);
    window->Run();
    QTemporaryDir work;
    const QString pdf = QDir(work.path()).filePath(QStringLiteral("payslip.pdf"));
    TReportRenderer renderer(window->ReportRun().Template(), window->ReportRun().DataProcessor()->GetDataItems());
    ASSERT_GE(renderer.WritePdf(pdf), 1);
    renderer.PageImage(0).save(QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("Walk.Payslip-page1.png")));
    const QString page = ReportPdf::Text(pdf).simplified();
    EXPECT_TRUE(page.contains(QLatin1String("Annual Bonus 2023 1,200.00"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QLatin1String("Director's fee Q1 2,000.00"))) << page.toStdString();
    delete window;
}

} // namespace
