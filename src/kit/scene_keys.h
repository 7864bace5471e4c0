#pragma once
// The keys under which the parts of a scene put the objects that other parts join to. Each key
// is declared once here; a part asks for one by its constant, never by a loose string. The key's
// text is also the object's name where the object is named after it.
#include <string_view>

namespace fl {

struct SceneKey {
  std::string_view name;
};

namespace key {

// The flat and what stands in it.
inline constexpr SceneKey kFlat{"Flat"};
inline constexpr SceneKey kPlayerSpawn{"PlayerSpawn"};
inline constexpr SceneKey kDayCycle{"DayCycle"};
inline constexpr SceneKey kDollarStacks{"DollarStacks"};
inline constexpr SceneKey kBed{"Bed"};
inline constexpr SceneKey kFridge{"Fridge"};
inline constexpr SceneKey kToilet{"Toilet"};
inline constexpr SceneKey kShower{"Shower"};
inline constexpr SceneKey kComputer{"Computer"};
inline constexpr SceneKey kComputerModels{"ComputerModels"};
inline constexpr SceneKey kAlarmClock{"AlarmClock"};
inline constexpr SceneKey kWallClock{"WallClock"};
inline constexpr SceneKey kGuitar{"Guitar"};

// The heads-up display and the screens over it.
inline constexpr SceneKey kHUD{"HUD"};
inline constexpr SceneKey kUserInterface{"UserInterface"};
inline constexpr SceneKey kJoySticks{"JoySticks"};
inline constexpr SceneKey kUISound{"UISound"};
inline constexpr SceneKey kPause{"Pause"};
inline constexpr SceneKey kToolsButton{"ToolsButton"};
inline constexpr SceneKey kUserSelector{"UserSelector"};
inline constexpr SceneKey kColorSelector{"ColorSelector"};
inline constexpr SceneKey kBroom{"Broom"};
inline constexpr SceneKey kRoller{"Roller"};
inline constexpr SceneKey kFridgeScreen{"FridgeScreen"};

// The household task screens.
inline constexpr SceneKey kToiletScreen{"ToiletScreen"};
inline constexpr SceneKey kWashingScreen{"WashingScreen"};
inline constexpr SceneKey kSleepScreen{"SleepScreen"};
inline constexpr SceneKey kSleepClock{"SleepClock"};

// The player.
inline constexpr SceneKey kPlayer{"Player"};
inline constexpr SceneKey kController{"Controller"};
inline constexpr SceneKey kCamera{"Camera"};
inline constexpr SceneKey kCrosshair{"Crosshair"};
inline constexpr SceneKey kInputManager{"InputManager"};

// The phone and its apps.
inline constexpr SceneKey kPhone{"Phone"};
inline constexpr SceneKey kPhoneCanvas{"PhoneCanvas"};
inline constexpr SceneKey kPhoneButton{"PhoneButton"};
inline constexpr SceneKey kPhoneClock{"PhoneClock"};
inline constexpr SceneKey kPhoneBlockClock{"PhoneBlockClock"};
inline constexpr SceneKey kBankIcon{"BankIcon"};
inline constexpr SceneKey kBankApp{"BankApp"};
inline constexpr SceneKey kMessagesIcon{"MessagesIcon"};
inline constexpr SceneKey kMessagesApp{"MessagesApp"};
inline constexpr SceneKey kMarketIcon{"MarketIcon"};
inline constexpr SceneKey kMarketApp{"MarketApp"};
inline constexpr SceneKey kClipsIcon{"ClipsIcon"};
inline constexpr SceneKey kClipsApp{"ClipsApp"};
inline constexpr SceneKey kMusicIcon{"MusicIcon"};
inline constexpr SceneKey kMusicApp{"MusicApp"};
inline constexpr SceneKey kMusicPlayer{"MusicPlayer"};
inline constexpr SceneKey kMusicSpeakers{"MusicSpeakers"};
inline constexpr SceneKey kMusicWindow{"MusicWindow"};
inline constexpr SceneKey kDialerIcon{"DialerIcon"};
inline constexpr SceneKey kDialerApp{"DialerApp"};

// The computer's desktop and what opens on it.
inline constexpr SceneKey kDesktopScreen{"DesktopScreen"};
inline constexpr SceneKey kDesktopWindows{"DesktopWindows"};
inline constexpr SceneKey kDesktopManager{"DesktopManager"};
inline constexpr SceneKey kStoreWindow{"StoreWindow"};
inline constexpr SceneKey kStreamWindow{"StreamWindow"};
inline constexpr SceneKey kBrowserIcon{"BrowserIcon"};
inline constexpr SceneKey kDownloadedApps{"DownloadedApps"};
inline constexpr SceneKey kCasinoWindow{"CasinoWindow"};
inline constexpr SceneKey kVideoWindow{"VideoWindow"};
inline constexpr SceneKey kDesktopClock{"DesktopClock"};

// The bank.
inline constexpr SceneKey kBank{"Bank"};
inline constexpr SceneKey kBalanceDesktopText{"BalanceDesktopText"};

}  // namespace key
}  // namespace fl
