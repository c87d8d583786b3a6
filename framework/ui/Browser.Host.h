#pragma once
// What a screen needs of a browser it drives: load an address or a page of
// its own, run a script in the page and get its result, and hear when a
// navigation has completed. The build has no embedded browser; screens that
// would drive one take this interface, and tests drive them with a fake
// (TFakeBrowserHost, fw_ui_testing) that answers scripts as a page would.
//
// Everything runs on the interface thread; the results and the completion
// come later, from the host's own events, never from inside the call that
// asked for them.

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>

#include "Intf.h"

class IBrowserHost : public virtual IInterface {
public:
    // The script's result as JSON text ("null" when it gave nothing), and
    // the host's result code (0 when the script ran).
    using TScriptResult = std::function<void(int errorCode, const QString& resultJson)>;
    // Whether the navigation succeeded, and the host's error status.
    using TNavigationCompleted = std::function<void(bool isSuccess, int webErrorStatus)>;

    virtual void Navigate(const QUrl& url) = 0;
    virtual void SetHtml(const QString& html) = 0;
    virtual void RunScript(const QString& script, TScriptResult onResult) = 0;
    // Replaces the handler told of every completed navigation.
    virtual void SetNavigationCompleted(TNavigationCompleted handler) = 0;
};
using IBrowserHostPtr = std::shared_ptr<IBrowserHost>;
