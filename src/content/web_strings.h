/*
 * Keeps the texts of the browser window, its download groups and the eight sites as compile-time
 * pairs, English first and Russian second. The scene builder turns each WebSite into a page and a
 * bookmark, and copies its address into the browser's list of known sites. Whatever the player
 * enters is put into lower case and compared with that list as a whole, while the list is used as
 * it stands. So an address here has to be in lower case, and two equal ones would show two pages
 * at once.
 */
#pragma once
// The in-game web, English and Russian side by side: the browser's own texts and every site it
// can open. The addresses are the sites' own and read the same in both languages.
#include <string_view>

#include "content/strings.h"

namespace fl::text {

// The browser.
inline constexpr LocalText AddressPlaceholder{"Type an address", "Введите адрес"};
inline constexpr LocalText BrowserGo{"Go", "Перейти"};
// A symbol in place of a word, so both languages hold the same text.
inline constexpr LocalText BrowserHome{"⌂", "⌂"};
inline constexpr LocalText HomeTitle{"Webby", "Webby"};
// What is typed here is only matched as a full address: a word such as "music" finds no site and
// leads to the error page.
inline constexpr LocalText HomeSearchPlaceholder{"Search or type an address", "Поиск или адрес сайта"};
inline constexpr LocalText HomeSearch{"Search", "Найти"};
inline constexpr LocalText HomeBookmarks{"Popular sites", "Популярные сайты"};
// Shown for text that is neither a listed address nor the exact word Home. Blank text counts too:
// pressing Go with an empty bar runs the load and then ends here.
inline constexpr LocalText ErrorTitle{"This site can't be reached", "Не удаётся открыть сайт"};
inline constexpr LocalText ErrorHint{"Check the address for typos and try again.",
                                     "Проверьте, нет ли в адресе опечаток, и попробуйте ещё раз."};

// The download button group of a site that offers an app.
inline constexpr LocalText Download{"Download", "Скачать"};
// Stands above the progress bar while a download runs; cancelling brings the Download button back.
inline constexpr LocalText Downloading{"Downloading…", "Загрузка…"};
inline constexpr LocalText CancelDownload{"Cancel", "Отмена"};
// Greets a returning player as well, since the group looks up the stored flag whenever it is
// enabled.
inline constexpr LocalText Downloaded{"Downloaded: find it on the desktop", "Скачано: ищите на рабочем столе"};

// A site: its address, its name and the lines on its page.
struct WebSite {
  // Both the small text on the bookmark and the key the browser compares, so changing it changes
  // what the player has to type.
  std::string_view address;
  // Used twice: on the bookmark tile and in the header of the page.
  LocalText name;
  LocalText headline;
  // One block of text under the headline; line breaks have to be written into it.
  LocalText body;
};

// The braces fill the fields in declaration order: address, name, headline, body. Swapping the
// languages inside a pair would still compile.
inline constexpr WebSite kDarEzidoSite{
    "darezido.com",
    {"DarEzido", "DarEzido"},
    {"Go live. Get seen.", "Выходи в эфир. Стань заметным."},
    {"Stream to a live chat, win its smileys and grow your channel into a career. Partners get paid.",
     "Стримь для живого чата, лови его смайлики и преврати канал в карьеру. Партнёры получают доход."}};
inline constexpr WebSite kDadavSite{"dadav.com",
                                    {"Dadav", "Dadav"},
                                    {"Games for every computer", "Игры для любого компьютера"},
                                    {"Buy a game once and stream it as long as you like. New titles every season.",
                                     "Купите игру один раз и стримьте её сколько угодно. Новинки каждый сезон."}};
inline constexpr WebSite kZudarudSite{
    "zudarud.com",
    {"Zudarud", "Zudarud"},
    {"All your music in one place", "Вся ваша музыка в одном месте"},
    {"Play songs on the computer or take them along on your phone. One small subscription.",
     "Слушайте песни на компьютере или берите их с собой в телефоне. Одна недорогая подписка."}};
// The name is written with a space and the address without one. Typing "vor adavovo.com" keeps the
// space and so finds no site.
inline constexpr WebSite kCasinoSite{
    "voradavovo.com",
    {"VOR ADAVOVO", "VOR ADAVOVO"},
    {"Three reels. One lucky spin.", "Три барабана. Один удачный спин."},
    {"The slot machine that fits on your desktop. Play responsibly: the house always has a plan.",
     "Игровой автомат прямо на рабочем столе. Играйте с умом: у заведения всегда есть план."}};
inline constexpr WebSite kZuzUrurSite{
    "zuzurur.com",
    {"ZuzUrur", "ZuzUrur"},
    {"Film it. Post it. Get paid.", "Снимай. Выкладывай. Зарабатывай."},
    {"Upload videos, collect views and subscribers, and get your revenue paid out automatically.",
     "Загружайте видео, собирайте просмотры и подписчиков, а доход приходит автоматически."}};
// Adjacent literals join into one string. Each bullet but the last ends in a line break, which
// gives three lines per language.
inline constexpr WebSite kNewsSite{
    "flatnews.com",
    {"Flat News", "Квартирные новости"},
    {"Local streamer buys a second monitor", "Местный стример купил второй монитор"},
    {"• Food delivery now reaches the top floors in record time\n"
     "• Experts: sweeping once a week keeps the dust away\n"
     "• Hackers target home computers; \"press fast, but count\", says a security expert",
     "• Доставка еды теперь добирается до верхних этажей за рекордное время\n"
     "• Эксперты: уборка раз в неделю спасает от пыли\n"
     "• Хакеры атакуют домашние компьютеры; «жмите быстро, но считайте», — советует специалист"}};
// The forecast is constant text, so it doesn't follow the days of the game.
inline constexpr WebSite kWeatherSite{"skyweek.net",
                                      {"Skyweek", "Skyweek"},
                                      {"Today: cloudy, 14 °C", "Сегодня: облачно, 14 °C"},
                                      {"Tomorrow: light rain, 12 °C\nThe day after: sunny spells, 17 °C\n"
                                       "Good weather to stay in and stream.",
                                       "Завтра: небольшой дождь, 12 °C\nПослезавтра: временами солнце, 17 °C\n"
                                       "Отличная погода, чтобы остаться дома и стримить."}};
// The ending is part of the comparison: flatforum.net opens this page, flatforum.com the error
// page.
inline constexpr WebSite kForumSite{
    "flatforum.net",
    {"Flat Forum", "Квартирный форум"},
    {"Topic: how did you get your first subscribers?", "Тема: как вы набрали первых подписчиков?"},
    {"nightowl: Stream in a good mood, the chat can tell.\n"
     "pixelgran: Upgrade the computer first, mine crashed mid-stream.\n"
     "deskcat: Never click a hacker's counter more than you need!",
     "nightowl: Стримьте в хорошем настроении, чат это чувствует.\n"
     "pixelgran: Сначала улучшите компьютер, мой завис посреди эфира.\n"
     "deskcat: Никогда не жмите счётчик хакера больше, чем нужно!"}};

}  // namespace fl::text
