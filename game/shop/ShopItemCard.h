#pragma once
// What every shop card has: a name, a description in two languages, a price and the text that
// shows it, and the way a card refuses a purchase it cannot pay. The store is the truth for what
// has been bought; a card's counters only mirror it.

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace bowhold {

class Text;

class ShopItemCard : public Behaviour {
public:
    std::string itemName = "ITEM NAME";
    std::string inforEn = "information for item";
    std::string inforPt = "information for item";
    Ref<Text> nameTxt, inforTxt;
    int coinPrice = 1;  // from GameMode at start
    Ref<Text> coinTxt;  // the price, then the full state

    // nameTxt := itemName; inforTxt := the description in the system language.
    void ShowNameAndInfo();
    void ShowPrice();

    // `en`, or `pt` when the system language is Portuguese.
    static const char* Localised(const char* en, const char* pt);
    // a + b, held within the range of an int.
    static int SaturatingAdd(int a, int b);

protected:
    // Raises the floating not-enough notice when `notice`, and plays the not-enough sound.
    static void RefuseShortOfCoins(bool notice, bool sound = true);
    bool CanPay() const;
    // Takes the price from the saved coins; only after CanPay.
    void Pay() const;
};

}  // namespace bowhold
