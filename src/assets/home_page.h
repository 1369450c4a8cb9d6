#pragma once
// The game's home page. The intro link opens kHomePageUrl and shows kHomePageText;
// the art tool that draws the link letters reads kHomePageText from this header too.
namespace pelbo {
inline constexpr char kHomePageUrl[] = "https://www.pelbocolors.org/";
inline constexpr char kHomePageText[] = "WWW.PELBOCOLORS.ORG";
}  // namespace pelbo
