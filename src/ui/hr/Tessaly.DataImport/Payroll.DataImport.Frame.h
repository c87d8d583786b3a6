#pragma once
// The user's way into a migration from another payroll program: the source
// asked for first (cancel imports nothing), what the migration settles with
// the user, then its steps in the progress dialog "Data Import" on a
// connection of its own; a refusal is told once. The migrations themselves
// (Payroll.Migration.h) hold no window.

#include <functional>
#include <memory>

#include "App.DataImport.h"
#include "Payroll.Migration.h"

class TDataImport_Screen : public TInterfacedObject, public virtual IDataImport {
public:
    using TAskSource = std::function<QString()>;
    using TBrokerFactory = std::function<IDataSnapBrokerPtr()>;

    TDataImport_Screen(std::shared_ptr<TDataImport_Migration> migration, TAskSource askSource);
    // The migrations the commands offer, each with its source question.
    static std::shared_ptr<TDataImport_Screen> UBS();
    static std::shared_ptr<TDataImport_Screen> EMAS();
    static std::shared_ptr<TDataImport_Screen> AutoCount();

    bool Execute() override;
    // The broker of the writes; by default a connection of its own to the
    // open company (TAppSession::OwnBroker).
    void SetBrokerFactory(TBrokerFactory factory) { FBrokerFactory = std::move(factory); }
    const TDataImport_Migration& Migration() const { return *FMigration; }

private:
    std::shared_ptr<TDataImport_Migration> FMigration;
    TAskSource FAskSource;
    TBrokerFactory FBrokerFactory;
};
