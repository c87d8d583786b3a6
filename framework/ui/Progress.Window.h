#pragma once
// The progress window of an operation a screen runs on the GUI thread over
// many records (a calendar per employee): a caption, the text of the step
// being done, shown as they come. Screens ask for one here; a test installs
// a factory of its own (a TProgressTextSink) to read what was shown. Where
// no user is there (offscreen, no factory) the window stays hidden. The
// data tier's TProgressSinks::New answers this window once fw_ui is loaded.

#include <QtCore/QString>
#include <functional>
#include <memory>

#include "Progress.h"

class QWidget;

class TProgressWindows {
public:
    using TFactory = std::function<std::shared_ptr<IProgressSink>()>;
    static std::shared_ptr<IProgressSink> New(QWidget* owner = nullptr);
    // Installs a factory (none: the window); answers the one it replaces.
    static TFactory SetFactory(TFactory factory);
};
