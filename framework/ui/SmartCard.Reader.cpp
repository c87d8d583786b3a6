/*
 * Keeps one process-wide reader behind a mutex. Current returns a shared pointer, so a caller's
 * reader stays alive even if SetCurrent replaces it meanwhile.
 */
#include "SmartCard.Reader.h"

#include <mutex>

namespace {
class TSmartCardReader_None final : public ISmartCardReader {
public:
    bool Supported() const override { return false; }
    std::vector<TMyKadCard> ReadMyKad() override { return {}; }
};

struct TSmartCardReaderSlot {
    std::mutex Lock;
    ISmartCardReaderPtr Reader;
};
TSmartCardReaderSlot& SmartCardReaderSlot()
{
    static TSmartCardReaderSlot slot;
    return slot;
}
} // namespace

ISmartCardReaderPtr TSmartCardReaders::Current()
{
    auto& slot = SmartCardReaderSlot();
    std::lock_guard g(slot.Lock);
    // Never null: without a reader set, or after SetCurrent(nullptr), callers get one that returns
    // no cards.
    return slot.Reader ? slot.Reader : std::make_shared<TSmartCardReader_None>();
}

void TSmartCardReaders::SetCurrent(ISmartCardReaderPtr reader)
{
    auto& slot = SmartCardReaderSlot();
    std::lock_guard g(slot.Lock);
    slot.Reader = std::move(reader);
}
