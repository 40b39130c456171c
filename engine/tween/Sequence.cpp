/*
 * Passes each building call on to the shared SequenceCore, which holds the timeline and its rules.
 * The handle is returned even if the core refused the change or there is no core, so a chain of
 * calls carries on.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace Engine
{

Sequence::Sequence(const std::shared_ptr<SequenceCore>& _core) : Tween(_core) {}

std::shared_ptr<SequenceCore> Sequence::SequenceCorePtr() const
{
    // The cast is unchecked, so the handle must hold no other kind of core; the constructor
    // accepts nothing else. An empty pointer stays empty, and the callers' tests then skip the
    // work.
    return std::static_pointer_cast<SequenceCore>(Core());
}

Sequence& Sequence::Append(const Tween& _tween)
{
    if (auto core = SequenceCorePtr())
        core->Append(_tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& _tween)
{
    if (auto core = SequenceCorePtr())
        core->Join(_tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float _time, const Tween& _tween)
{
    if (auto core = SequenceCorePtr())
        core->Insert(_time, _tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float _seconds)
{
    if (auto core = SequenceCorePtr())
        core->AppendInterval(_seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> _callback)
{
    if (auto core = SequenceCorePtr())
        core->AppendCallback(std::move(_callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float _time, std::function<void()> _callback)
{
    if (auto core = SequenceCorePtr())
        core->InsertCallback(_time, std::move(_callback));
    return *this;
}

} // namespace Engine
