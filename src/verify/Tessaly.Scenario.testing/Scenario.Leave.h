#pragma once
// Leave entered as the leave screens enter it: the year's entitlement
// computed by the entitlement processor's screen (its year set, Process
// pressed), and applications through the batch leave application grid's
// binding, a row a day, saved at once.

#include <QtCore/QString>

#include "DateTime.h"

class TScenarioLeave {
public:
    // Raises, with what the screen told, when the screen is not served.
    static void ComputeEntitlement(int year);
    // A day of leave of the type ("AL", "MC") for the employee.
    static void Apply(const QString& employee, const QString& leaveType, TDateTime day);
};
