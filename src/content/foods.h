#pragma once
// Every food of the fridge and the market, one row each: its own name (the key of the fridge's
// cells and the market's cards), its picture, what the market calls it in both languages, its
// price, how much eating it raises hunger and whether it is drunk.
#include <array>
#include <string_view>

#include "content/strings.h"

namespace fl {

struct FoodRow {
  std::string_view name;    // the food's own name in the fridge and the market
  std::string_view sprite;  // its picture
  LocalText text;           // what the market calls it
  float price;              // dollars on the market: a meal for a few, a drink or a snack for one
  float hunger;             // what eating it raises hunger by
  bool drink;               // drunk rather than eaten
};

inline constexpr std::array<FoodRow, 10> kFoodTable = {{
    {"Burger", "FoodBurger", {"Burger", "Бургер"}, 3, 60, false},
    {"ChickenBucket", "FoodChickenBucket", {"Chicken bucket", "Баскет с курицей"}, 5, 80, false},
    {"FrenchFries", "FoodFrenchFries", {"French fries", "Картошка фри"}, 2, 40, false},
    {"Juice", "FoodJuice", {"Juice", "Сок"}, 1, 10, true},
    {"Noodles", "FoodNoodles", {"Noodles", "Лапша"}, 4, 75, false},
    {"Nuggets", "FoodNuggets", {"Nuggets", "Наггетсы"}, 4, 80, false},
    {"Salad", "FoodSalad", {"Salad", "Салат"}, 2, 30, false},
    {"Sushi", "FoodSushi", {"Sushi", "Суши"}, 4, 50, false},
    {"Chips", "FoodChips", {"Crisps", "Чипсы"}, 1, 25, false},
    {"Milk", "FoodMilk", {"Milk", "Молоко"}, 1, 20, true},
}};

}  // namespace fl
