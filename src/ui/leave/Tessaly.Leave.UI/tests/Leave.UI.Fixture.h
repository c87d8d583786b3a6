#pragma once
// A company for the leave screens: employees paid by a real March run, a
// holiday calendar "KL" they follow, its first user signed in as a clerk is
// after first start, and every question answered by script. Today is
// 15 March 2024.

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include "App.Clock.h"
#include "App.Session.h"
#include "App.SignIn.h"
#include "BO.Binding.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Grid.YearNavigator.h"
#include "Offscreen.Kit.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"

// Whether a weekday caption of the navigator (column 0 is Monday) is drawn
// red: the caption above the first week of a month that starts on a Monday.
inline bool RedCaption(TGridYearNavigator* navigator, int column)
{
    int month = 1;
    while (month < 12 && QDate(navigator->Year(), month, 1).dayOfWeek() != 1)
        ++month;
    // Grabbed first: the grab lays out a navigator never shown.
    const QImage image = navigator->grab().toImage();
    const QRect day = navigator->DayRect(TDateTime::FromDate(QDate(navigator->Year(), month, 1 + column)));
    const QRect caption = day.translated(0, -day.height());
    for (int y = caption.top(); y <= caption.bottom(); ++y)
        for (int x = caption.left(); x <= caption.right(); ++x)
            if (const QColor c = image.pixelColor(x, y); c.red() > 200 && c.green() < 90 && c.blue() < 90)
                return true;
    return false;
}

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

class LeaveScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static TDataSnapSessionPtr Clerk();
    // The rows of a query, fields joined by ",", rows by ";".
    static QString Rows(const QString& sql, const TDBParams& params = {});
    static TDateTime D(int y, int m, int d) { return TDateTime::EncodeDate(y, m, d); }

    static TPayrollSeed* Seed;
    IDataSnapBrokerPtr Broker;
    std::shared_ptr<TScriptedDialogs> Dialogs;
    std::unique_ptr<TDialogsOverride> DialogsScope;
    std::unique_ptr<TAppClockOverride> Clock;
};
