#pragma once
// Records entered as the screens enter them: through the binding a form set
// reads and saves its records by (the setup's NewEntryBinding, NewBinding)
// and the business objects on it, each value going through the object's
// rules as a typed value does, and saved in one apply. A rule or a dataset
// rule that refuses raises its message (EUserError), where the screen would
// tell it. Nothing here reads a figure back for a test to compare.
//
// The helpers work on the open company (TAppSession::Broker(), as the
// screens do): a TScenarioCompany.

#include <functional>
#include <utility>
#include <vector>

#include "BO.Binding.h"
#include "DateTime.h"
#include "Report.FormSet.h"
#include "Variant.h"

// Fields and the values given them, by the record's field names, in the
// order they are typed (a rule of an earlier field may fill a later one:
// set the later one after it).
using TScenarioFields = std::vector<std::pair<QString, TVariant>>;

// A record and the binding it was read and saved through.
struct TScenarioRecord {
    IBOBindingPtr Binding;
    IBOPtr Record;
};

class TScenarioRecords {
public:
    // The open company's broker; raises when none is open.
    static IDataSnapBrokerPtr Broker();
    // Adds the field with the value given, unless it is left empty (an
    // empty text, a null date): what a clerk leaves blank keeps its default.
    static void Give(TScenarioFields& fields, const char* field, const QString& text);
    static void Give(TScenarioFields& fields, const char* field, TDateTime date);
    // Gives the object's current row each value in turn.
    static void Set(IBO& record, const TScenarioFields& fields);

    // A new record of a classic form set (a code table, a master, the
    // employee) as its entry form's New makes it: the binding read for an
    // empty key, a record appended with its defaults, the fields given, then
    // more (the details), saved.
    static TScenarioRecord New(const TClassicFormSetSetup& setup, const TScenarioFields& fields, const std::function<void(IBO&)>& more = {});
    // The record of a key (its code, or its AutoKey where the set opens by
    // that) as the entry form opens it, changed the same way and saved.
    static TScenarioRecord Change(
        const TClassicFormSetSetup& setup, const QString& key, const TScenarioFields& fields, const std::function<void(IBO&)>& more = {});

    // A row of a record's detail dataset ("Allowance", "Child") as its grid
    // adds one: appended with the detail's defaults, the fields given,
    // posted. The record is saved with it.
    static void AddDetailRow(IBO& record, const QString& dataSet, const TScenarioFields& fields);

private:
    static TScenarioRecord Open(const TClassicFormSetSetup& setup, const QString& key);
};
