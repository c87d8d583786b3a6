#pragma once
// The company's employees as a source of contacts, with their mobile
// numbers: read through the signed-in user's connection, so a user
// restricted to some employees is offered only his.

#include "App.Contacts.h"
#include "DataSnap.Session.h"

class TPayrollContacts final : public TAppContacts {
public:
    // The open company's broker by default.
    explicit TPayrollContacts(IDataSnapBrokerPtr broker = nullptr);
    std::vector<TAppContact> GetData() override;

private:
    IDataSnapBrokerPtr FBroker;
};
