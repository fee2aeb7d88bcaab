#pragma once

namespace page {

/// How elements look where a page does not say.
inline constexpr const char* kDefaultStyle = R"css(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, blockquote, pre, hr, center, form,
fieldset, address, article, aside, figure, figcaption, footer, header, main, nav, section, details,
summary, noscript { display: block }
head, title, meta, link, base, style, script, template, iframe, object, select, textarea,
[hidden] { display: none }

html { width: 100%; height: 100%; position: relative }
body { margin: 8px }
p, ul, ol, dl, pre { margin-top: 1em; margin-bottom: 1em }
blockquote, figure { margin: 1em 40px }
dd { margin-left: 40px }
center { text-align: center }
hr { margin: 0.5em auto; border-top: 1px solid #999999 }
br { display: inline-block }
img { display: inline-block }
img[align=left] { float: left }
img[align=right] { float: right }

h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
h1 { font-size: 2em; margin: 0.67em 0 }
h2 { font-size: 1.5em; margin: 0.83em 0 }
h3 { font-size: 1.17em; margin: 1em 0 }
h4, h5, h6 { margin: 1.33em 0 }
h5, h6, small, sub, sup { font-size: 0.83em }
big { font-size: 1.17em }
sub { vertical-align: sub }
sup { vertical-align: super }
i, em, cite, var, address { font-style: italic }
u, ins { text-decoration: underline }
s, strike, del { text-decoration: line-through }
pre, code, kbd, samp, tt { font-family: monospace }
pre { white-space: pre }
a[href] { color: #1a4fd6; text-decoration: underline }
button { display: inline-block; padding: 2px 8px; border: 1px solid #999999; border-radius: 4px;
         background-color: #eeeeee }

ul, ol { padding-left: 40px }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
li ul, li ol { margin-top: 0; margin-bottom: 0 }

table { display: table; border-collapse: separate; border-spacing: 2px; text-align: left }
table[align=center] { margin-left: auto; margin-right: auto }
caption { display: table-caption; text-align: center }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
th { text-align: center }
)css";

} // namespace page
