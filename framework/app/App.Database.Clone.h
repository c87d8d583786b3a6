#pragma once
// Copies of a company database. The copy is taken with the engine's backup
// and restore (never as the bytes of a file that may be open), restored under
// a hidden temporary name beside the target, handed to every registered
// clone controller (which cut what must not follow the copy, such as links
// to online services), and renamed to the target only after all of them have
// committed. A failure anywhere leaves no file under the target's name and
// removes the temporary files.

#include <QtCore/QString>
#include <memory>
#include <vector>

#include "DB.Settings.h"
#include "Intf.h"

class IDatabaseCloneController : public virtual IInterface {
public:
    // Adjusts the new copy, reached through the given parameters; what it
    // writes must be committed when it returns.
    virtual void Execute(const TDBConnectionParams& copy) = 0;
};
using IDatabaseCloneControllerPtr = std::shared_ptr<IDatabaseCloneController>;

class TDatabaseCloneControllers {
public:
    static void Register(const IDatabaseCloneControllerPtr& controller);
    static void UnRegister(const IDatabaseCloneControllerPtr& controller);
    // In registration order.
    static std::vector<IDatabaseCloneControllerPtr> Controllers();
};

class TDatabaseClone {
public:
    // Copies the database the source names (a local file or "host:path") to
    // the local file target, which must not exist; the copy is opened with
    // the source's user name and password.
    static void Copy(const TDBConnectionParams& source, const QString& target);
};
