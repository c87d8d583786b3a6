#pragma once
// The form of Check Time: the documents its results are entered into.

#include "Terminal.fm.h"

class TfmCheckTime final : public TfmAttendanceTerminal {
public:
    explicit TfmCheckTime(QWidget* owner = nullptr);
};
