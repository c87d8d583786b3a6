/*
 * Keeps one process-wide sink factory, which New calls for every request, giving a null sink while
 * no factory is installed.
 */
#include "Progress.h"

#include <utility>

namespace {
TProgressSinks::TFactory& ProgressSinkFactory()
{
    static TProgressSinks::TFactory factory;
    return factory;
}
} // namespace

std::shared_ptr<IProgressSink> TProgressSinks::New()
{
    if (const TFactory& factory = ProgressSinkFactory())
        return factory();
    return std::make_shared<TNullProgressSink>();
}

TProgressSinks::TFactory TProgressSinks::SetFactory(TFactory factory)
{
    return std::exchange(ProgressSinkFactory(), std::move(factory));
}
