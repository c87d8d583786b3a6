#pragma once
// A browser host for tests: it records every address, page and script it is
// given, and completes navigations and answers scripts only when the test
// says so (Complete, AnswerScripts), as a real browser answers later from its
// own events. A script is answered by the test's handler from the page the
// host shows (the last HTML given by SetHtml, or by Pages for the address
// navigated to).

#include <QtCore/QStringList>
#include <deque>
#include <map>

#include "Browser.Host.h"

class TFakeBrowserHost : public TInterfacedObject, public virtual IBrowserHost {
public:
    // The JSON result of a script run over the page shown.
    using TScriptHandler = std::function<QString(const QString& script, const QString& page)>;

    void Navigate(const QUrl& url) override;
    void SetHtml(const QString& html) override;
    void RunScript(const QString& script, TScriptResult onResult) override;
    void SetNavigationCompleted(TNavigationCompleted handler) override { FCompleted = std::move(handler); }

    // The page served for an address (its full text).
    void SetPage(const QString& url, const QString& html) { FPages[url] = html; }
    void SetScriptHandler(TScriptHandler handler) { FHandler = std::move(handler); }

    // Completes the oldest navigation not completed yet (false: none
    // waits), telling the handler the outcome given.
    bool Complete(bool isSuccess = true, int webErrorStatus = 0);
    // Answers the scripts waiting, oldest first, and those their callbacks
    // run meanwhile; answers how many were answered.
    int AnswerScripts();

    const QStringList& Navigations() const { return FNavigations; }
    const QStringList& Scripts() const { return FScripts; }
    const QString& Page() const { return FPage; }

private:
    QStringList FNavigations;
    QStringList FScripts;
    int FCompletedCount = 0;
    QString FPage;
    std::map<QString, QString> FPages;
    TNavigationCompleted FCompleted;
    TScriptHandler FHandler;
    std::deque<std::pair<QString, TScriptResult>> FWaiting;
};
