#pragma once
// Many employees' attendance rows of a year rewritten as one write: each
// employee's rows of the year (1 January to 31 December) are opened through
// a binding ("TA.WorkCalendar.OPF", "TA.WorkLocation.OPF"), handed to a
// step, and saved, in ascending order of code without repeats, and the
// write commits after the last; a refusal half-way (a rule of the server on
// the 200th employee-day) leaves every employee's rows as they were.

#include <QtCore/QStringList>
#include <functional>

#include "BO.h"
#include "DataSnap.Session.h"

class IProgressSink;

class TTAScheduleWrite {
public:
    // Raises EUserError when no company is open (no broker).
    TTAScheduleWrite(IDataSnapBrokerPtr broker, int year);

    using TText = std::function<QString(const QString& employee)>;
    using TStep = std::function<void(const IBOPtr& rows, const QString& employee)>;
    // The step over each employee's rows of the binding, under the progress
    // caption, each employee reported with the text made from its code.
    void Run(IProgressSink& progress, const QString& binding, QStringList employees, const QString& caption, const TText& text,
        const TStep& step) const;
    // The runs the writes make, as one write: a refusal in a later run
    // leaves what the earlier ones wrote unwritten too.
    void AsOneWrite(const std::function<void()>& runs) const;

private:
    IDataSnapBrokerPtr FBroker;
    int FYear;
};
