// What the rooms of a classic level show: the concept of its world, waits, which rules and how hard, counted
// over many runs so that the check can hold the designed curve to what a player really meets.
#pragma once

#include <map>
#include <string>

namespace Brindell::Zintar2::Levels::Generation
{
class RoomDescription;
}

namespace Brindell::Zintar2::Content
{

struct CurveRooms
{
    int rooms = 0;
    int showingConcept = 0;           // rooms that show the world's own concept
    int waits = 0;                    // rooms where no door obeys, so waiting is the answer
    double difficultySum = 0.0;       // difficulty (0 easy to 2 hard) of the sequence each room came from
    int drawn = 0;                    // rooms drawn from the mix
    std::map<std::string, int> rules; // drawn rooms by rule, as the words read in English
    std::map<std::string, std::string> ruleConcept; // each drawn rule's concept: the latest one it shows
    std::map<std::string, int> conceptRooms;        // drawn rooms by the concept of their rule

    // Counts one room of a world that teaches _concept (a concept name as content writes it); _drawn: the
    // room was drawn from the level's mix, not played from its opening sequences, and counts for variety.
    void Add(const Levels::Generation::RoomDescription& _room, const std::string& _concept, int _difficulty,
             bool _drawn = true);

    double ConceptShare() const { return rooms > 0 ? static_cast<double>(showingConcept) / rooms : 0.0; }
    double WaitShare() const { return rooms > 0 ? static_cast<double>(waits) / rooms : 0.0; }
    double MeanDifficulty() const { return rooms > 0 ? difficultySum / rooms : 0.0; }
    // The most frequent rule and its share of the drawn rooms.
    std::pair<std::string, double> CommonestRule() const;
    // The share of the drawn rooms whose rule belongs to that concept.
    double ConceptRoomsShare(const std::string& _concept) const;

    // Whether a room shows the device a concept teaches: its word, its doors, its ink or its lie.
    static bool Shows(const Levels::Generation::RoomDescription& _room, const std::string& _concept);
    // The latest concept of the classic track that a room shows.
    static std::string LatestConcept(const Levels::Generation::RoomDescription& _room);
};

} // namespace Brindell::Zintar2::Content
