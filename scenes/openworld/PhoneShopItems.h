#pragma once

#include <array>
#include <string>

// What the phone sells. The shop lists and the hub's spawn lists are built from these same
// tables, so item i of a shop is template i of its kind.
struct PhoneShopItem {
    const char* name;
    int price;
};

inline constexpr std::array<PhoneShopItem, 3> kPhoneCars{{{"Hatchback", 0}, {"Sedan", 2500}, {"Sports Car", 6000}}};
inline constexpr std::array<PhoneShopItem, 3> kPhoneBikes{
    {{"Scooter", 0}, {"Street Bike", 1200}, {"Racing Bike", 3000}}};
inline constexpr std::array<PhoneShopItem, 3> kPhoneGuns{{{"Pistol", 300}, {"Shotgun", 800}, {"Sniper Rifle", 1500}}};

// The objects the hub places for item i: "Car1", "Bike0", "Gun2".
inline std::string phoneOrderName(const char* kind, std::size_t index) { return kind + std::to_string(index); }
