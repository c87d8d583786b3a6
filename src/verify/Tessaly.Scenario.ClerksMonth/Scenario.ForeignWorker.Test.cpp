// A foreign worker entered on the employee screen as a clerk types him: the
// nationality chosen in its drop-down sets what the statutory rules give a
// foreign worker (SOCSO's second category, out of EIS as a foreign worker)
// and says so, and tells where his EPF is set: the contribution group.

#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>

#include "Entry.FormSet.h"
#include "Lookup.Edit.h"
#include "Report.FormSet.Screens.h"
#include "Scenario.Company.h"
#include "Scenario.Screens.h"

namespace {

QWidget* ForeignWorkerPage(QTabWidget& pages, const QString& caption)
{
    for (int i = 0; i < pages.count(); ++i)
        if (pages.tabText(i) == caption) {
            pages.setCurrentIndex(i);
            return pages.widget(i);
        }
    return nullptr;
}

TEST(ForeignWorker, TheNationalitySetsHisSOCSOAndEISAndTellsWhereHisEPFIsSet)
{
    TScenarioCompany company;
    auto* screen = dynamic_cast<TClassicFormSet*>(TScenarioScreens::Run(company, QStringLiteral("{A98810CD-9158-4128-9356-0A209D7F2C34}")));
    ASSERT_TRUE(screen);
    screen->NewEntry();
    TOffscreenKit::ProcessEvents();
    auto* pages = screen->findChild<QTabWidget*>(QStringLiteral("pc"));
    ASSERT_TRUE(pages);
    auto* name = screen->findChild<QLineEdit*>(QStringLiteral("edName"));
    ASSERT_TRUE(name);
    name->setText(QStringLiteral("Rahim Uddin"));
    emit name->editingFinished();
    ASSERT_TRUE(ForeignWorkerPage(*pages, QStringLiteral("Grouping")));
    auto* nationality = screen->findChild<TLookupEdit*>(QStringLiteral("edNationality"));
    ASSERT_TRUE(nationality);
    const size_t told = company.Dialogs().Texts().size();
    ASSERT_TRUE(nationality->SetValue(QStringLiteral("BD")));
    TOffscreenKit::ProcessEvents();
    const QStringList texts = company.Dialogs().Texts().mid(int(told));
    ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts[0].startsWith(QLatin1String("Employer must make SOCSO contribution for foreign workers"))) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(QLatin1String("contribution group"))) << texts[0].toStdString();
    // The country's name beside its code: his, not the new employee's.
    auto* country = screen->findChild<QLabel*>(QStringLiteral("lbNationalityText"));
    ASSERT_TRUE(country);
    EXPECT_EQ(country->toolTip(), nationality->Description());
    EXPECT_NE(country->toolTip(), QStringLiteral("Malaysia"));
    TOffscreenKit::SavePng(screen, QStringLiteral("Clerk.Employee.ForeignWorker.Grouping"));

    QWidget* payroll = ForeignWorkerPage(*pages, QStringLiteral("Payroll Info."));
    ASSERT_TRUE(payroll);
    const auto shown = [&](const char* name) {
        auto* combo = payroll->findChild<QComboBox*>(QLatin1String(name));
        return combo ? combo->currentText() : QStringLiteral("(no %1)").arg(QLatin1String(name));
    };
    EXPECT_EQ(shown("edSOCSOType"), "Second Category");
    EXPECT_EQ(shown("edEISType"), "No");
    EXPECT_EQ(shown("edEISCategory"), "Foreign workers");
    EXPECT_TRUE(payroll->findChild<QComboBox*>(QStringLiteral("edEISCategory"))->isVisible());
    // The group's EPF in words, and where a foreign worker's is set.
    const QString rule = payroll->findChild<QLabel*>(QStringLiteral("lbEPFRule"))->text();
    EXPECT_TRUE(rule.startsWith(QLatin1String("EPF at the statutory rates"))) << rule.toStdString();
    EXPECT_TRUE(rule.contains(QLatin1String("contribution group"))) << rule.toStdString();
    // The menu path it names is the menu's.
    EXPECT_TRUE(rule.contains(QLatin1String("made under Payroll, Maintenance, Maintain Contribution..."))) << rule.toStdString();
    TOffscreenKit::SavePng(screen, QStringLiteral("Clerk.Employee.ForeignWorker.New"));
}

} // namespace
