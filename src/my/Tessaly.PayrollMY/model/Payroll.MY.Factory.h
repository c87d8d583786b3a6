#pragma once
// The statute year of a pay year, as the Malaysian payroll reaches it: the
// loader finds the year's plug-in and its factory answers the statute-year
// interface. Every year-specific object is obtained through a small wrapper
// that asks for the factory of the pay year and calls one operation; no
// caller names a year's class.

#include "Payroll.Intf.MY.Factory.h"

// The statute-year factory of a pay year. A year below the first statute year
// takes the first; a year whose plug-in is absent the nearest earlier one
// present; the factory keeps the year asked for. No plug-in at all: "Year %d
// payroll is not supported". A plug-in whose factory lacks the Malaysian
// interface is the interface-cast error.
IPayrollProcessorFactory_MYPtr NewPayrollProcessorFactory_MY(int year);

// The Malaysian payroll object of a pay year; attribute and frequency item may
// be absent (a recalculation loads both later).
class TMY_Payroll_Factory {
public:
    static IMY_PayrollPtr New(int year, const IPayrollAttributePtr& attribute, const IPayrollFrequencyItemPtr& frequency);
};

// The visitor that computes every statutory amount of one payroll of a pay year.
class TMY_Payroll_Calculators_Factory {
public:
    static IVisitor_PayrollPtr New(int year);
};
