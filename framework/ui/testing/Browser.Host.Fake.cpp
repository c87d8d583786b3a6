/*
 * Records navigations and scripts without running them; a test then drives the outcomes through
 * Complete and AnswerScripts.
 */
#include "Browser.Host.Fake.h"

void TFakeBrowserHost::Navigate(const QUrl& url)
{
    const QString address = url.toString(QUrl::FullyEncoded);
    FNavigations << address;
    const auto page = FPages.find(address);
    FPage = page != FPages.end() ? page->second : QString();
}

void TFakeBrowserHost::SetHtml(const QString& html)
{
    FPage = html;
}

void TFakeBrowserHost::RunScript(const QString& script, TScriptResult onResult)
{
    FScripts << script;
    FWaiting.emplace_back(script, std::move(onResult));
}

bool TFakeBrowserHost::Complete(bool isSuccess, int webErrorStatus)
{
    // Each call completes one navigation: after two, a third call answers false.
    if (FCompletedCount >= FNavigations.size())
        return false;
    ++FCompletedCount;
    if (FCompleted)
        FCompleted(isSuccess, webErrorStatus);
    return true;
}

int TFakeBrowserHost::AnswerScripts()
{
    int answered = 0;
    while (!FWaiting.empty()) {
        auto [script, onResult] = std::move(FWaiting.front());
        // The script leaves the queue before its callback runs. A callback may queue another,
        // which this same loop answers and counts.
        FWaiting.pop_front();
        const QString json = FHandler ? FHandler(script, FPage) : QStringLiteral("null");
        ++answered;
        if (onResult)
            onResult(0, json);
    }
    return answered;
}
