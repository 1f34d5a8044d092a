#pragma once
// What winning a level leaves in the saved progress: the mode's completion flag and, on three late
// story levels, a one-time coin gift.

namespace bowhold {

class LevelCompletion {
public:
    struct Gift {
        const char* paidKey;  // 1 once the gift has been paid
        int coins;
    };

    // The key set to 1 when `level` is won, or null for a level that marks nothing.
    static const char* CompletionKey(int level);
    // The gift for winning `level`, or one with a null key.
    static Gift GiftFor(int level);

    // Writes the completion key and pays the gift if it was never paid.
    static void Apply(int level);
};

}  // namespace bowhold
