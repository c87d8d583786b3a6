#pragma once
// A company for the leave screens: the screen company (E1 to E3 paid by a
// real March run, signed in, today 15 March 2024) with a holiday calendar
// "KL" its employees follow.

#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include "App.SignIn.h"
#include "BO.Binding.h"
#include "Grid.YearNavigator.h"
#include "Payroll.MY.DirectRun.h"
#include "Screen.Company.Fixture.h"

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

class LeaveScreens : public TScreenCompanyTest {
protected:
    static void SetUpTestSuite();
};
