#pragma once
// A copy of a company database must not stay linked to the company's
// online services: the copy's cloud identity (SY_PROFILE CompanyID, APIVer,
// the cloud service token) and the cloud keys of its leave applications and
// claims are cleared, in one transaction, before the copy takes its name.

#include "App.Database.Clone.h"

class TDatabaseCloneController_Payroll : public TInterfacedObject, public virtual IDatabaseCloneController {
public:
    void Execute(const TDBConnectionParams& copy) override;
};
