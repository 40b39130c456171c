// Splits a total into a fixed number of random portions, each within a minimum and a maximum, so that
// the portions add up to the total once the last is drawn. Distributors come from Request and go back
// with Release; the pool keeps them for the whole run.
#pragma once

#include "brindell/Maths/Runtime/Random/SeededRandomNumberGenerator.h"

#include <limits>

namespace Brindell::Maths::Randomization
{

class RandomDistributor
{
  public:
    // A pooled distributor for _iterationCount portions of _amountToDistribute; seed -1 is unpredictable.
    // The pool owns it: the holder keeps the reference until Release and never after.
    static RandomDistributor& Request(int _iterationCount, double _amountToDistribute, double _minByIteration,
                                      double _maxByIteration, int _seed = -1);
    void Release();

    // The next portion; _lowerBound raises the smallest portion allowed for this draw.
    float Generate(float _lowerBound = std::numeric_limits<float>::lowest());
    int GenerateInt(float _lowerBound = std::numeric_limits<float>::lowest());
    // An integer portion with no lower bound, true when it is 1.
    bool GenerateBool();

    bool HasIterationLeft() const { return iterationsLeft > 0; }
    bool IsDistributing() const { return iterationsLeft > 0; }
    double AmountLeft() const { return amount; }
    int IterationsLeft() const { return iterationsLeft; }
    int IterationsAtStart() const { return iterationsAtStart; }
    int IterationsDone() const { return iterationsAtStart - iterationsLeft; }
    // Every portion drawn and the amount used up.
    bool EnsureDistributionEnded() const;
    double SumValueGenerated() const { return sumValueGenerated; }

    void EnableConstraintThrow() { throwIfConstraintNotMet = true; }
    void DisableConstraintThrow() { throwIfConstraintNotMet = false; }

    RandomDistributor(const RandomDistributor&) = delete;
    RandomDistributor& operator=(const RandomDistributor&) = delete;

  private:
    RandomDistributor() = default;
    double RollValue(bool _integer, float _lowerBound);
    void Consume(double _portion);

    SeededRandomNumberGenerator rng;
    int iterationsAtStart = 0;
    int iterationsLeft = 0;
    double amount = 0.0;
    double maxByIteration = 0.0;
    double minByIteration = 0.0;
    double sumValueGenerated = 0.0;
    // Kept for the authoring tools; no draw reads it.
    bool throwIfConstraintNotMet = false;
};

} // namespace Brindell::Maths::Randomization
