#pragma once
// The data-service factory of the company a broker has open, on its
// connection: what the PCB of earlier pay years reads through, for a screen
// or a business object that holds a broker and no database broker.

#include "DataSnap.Session.h"
#include "Payroll.Intf.MY.PayRun.h"

IDSFactoryPtr PayrollDSFactoryOf(const IDataSnapBroker& broker);
