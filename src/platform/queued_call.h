// postQueued: runs a call on the thread of a receiver, through its event
// queue, from any thread.
//
// Qt orders a queued call after everything the posting thread did before
// posting (the event queue is guarded by a mutex). A Qt library that is not
// built with ThreadSanitizer hides that ordering from TSan, so in a TSan build
// the call is released on one sync address whenever it is made or moved on
// the posting side and after it ran, and acquired before it runs and before
// its captures are destroyed (which Qt may do on either thread).
#pragma once

#include <QMetaObject>
#include <QObject>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#define NUVELO_TSAN 1
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif

namespace nuvelo::platform {

#if defined(NUVELO_TSAN)
// The address every hand-over releases and acquires. One address for all
// calls: the call object itself is moved into Qt's storage after the poster
// releases, so its own fields cannot carry the ordering to the receiver.
inline char handOverSync;

template <typename F>
class HandedOverCall {
public:
    explicit HandedOverCall(F call) : call_(std::move(call)) { __tsan_release(&handOverSync); }
    HandedOverCall(HandedOverCall&& other) : call_(std::move(other.call_)) { __tsan_release(&handOverSync); }
    HandedOverCall(const HandedOverCall& other) : call_(other.call_) { __tsan_release(&handOverSync); }
    ~HandedOverCall() { __tsan_acquire(&handOverSync); }  // before call_ is destroyed
    void operator()() {
        __tsan_acquire(&handOverSync);
        call_();
        // Qt may drop its last reference to the call on the posting thread,
        // after this run: that destruction must see what the run did.
        __tsan_release(&handOverSync);
    }

private:
    F call_;
};
#endif

template <typename F>
void postQueued(QObject* receiver, F call) {
#if defined(NUVELO_TSAN)
    QMetaObject::invokeMethod(receiver, HandedOverCall<F>(std::move(call)), Qt::QueuedConnection);
#else
    QMetaObject::invokeMethod(receiver, std::move(call), Qt::QueuedConnection);
#endif
}

}  // namespace nuvelo::platform
