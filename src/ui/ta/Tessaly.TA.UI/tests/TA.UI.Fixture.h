#pragma once
// A company for the attendance screens: the screen company (E1 to E3 paid by
// a real March run, signed in, today 15 March 2024) with two work sessions
// besides the default one: S08 from 08:00 to 17:00 with a lunch break, S09
// from 09:00 to 18:00, SN from 22:00 to 09:00 the next day.

#include "Progress.Window.h"
#include "Screen.Company.Fixture.h"

class TfmCalendarEmployee;

class TAScreens : public TScreenCompanyTest {
protected:
    static void SetUpTestSuite();
};

// The employee calendar screen of a kind ('C' schedules, 'L' traveller
// locations) through the built package, shown at the capture size, its
// runs reporting to a progress sink the test reads.
class TACalendarScreens : public TAScreens {
protected:
    void OpenCalendarScreen(QChar kind);
    void TearDown() override;
    std::unique_ptr<TfmCalendarEmployee> Screen;
    std::shared_ptr<TProgressTextSink> Progress = std::make_shared<TProgressTextSink>();
    TProgressWindows::TFactory PreviousProgress;
};
