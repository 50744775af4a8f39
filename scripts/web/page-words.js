// The page's own words, written in the game's Japanese through Tr and TrIn as the game's code
// writes its texts: scripts/po-update.sh takes them into po/raxbane.pot (context "web page"), and
// scripts/web.sh puts their translations from every po/<code>.po (PAGE_CATALOGUES, written by
// scripts/web/page-texts.sh) before this file in the page's first script. A text in braces,
// {file}, is filled in by the page; the catalogue check makes sure every translation keeps it.
//
// The page speaks the language the game chooses by itself: the browser's first preferred language
// when the game has it, else English (Japanese when there is no English catalogue).
const PAGE_LANGUAGE = (() => {
  const first = ((navigator.languages && navigator.languages[0]) || navigator.language || '')
    .toLowerCase().split(/[-_]/)[0];
  if (first === 'ja' || PAGE_CATALOGUES[first]) return first;
  return PAGE_CATALOGUES.en ? 'en' : 'ja';
})();
const PAGE_CATALOGUE = PAGE_CATALOGUES[PAGE_LANGUAGE] || {};

// The chosen language's translation of a text, or the text itself (the game's own Japanese, or a
// text a catalogue lacks).
function Tr(text) {
  return PAGE_CATALOGUE[text] || text;
}
function TrIn(context, text) {
  return PAGE_CATALOGUE[`${context}\u0004${text}`] || text;
}

const WORDS = {
  // TRANSLATORS: the browser tab's title.
  title: Tr('ラクスベイン'),
  // TRANSLATORS: the web page's cover, large, over the dimmed logo: the page waits for a key (a
  // browser plays sound only after one). One short line.
  pressKey: TrIn('web page', 'キーを押してください'),
  // TRANSLATORS: the web page's cover, small, below "キーを押してください". One line.
  pressKeyHow: TrIn('web page', 'キーを押すか、クリック・タップで始まります'),
  // TRANSLATORS: the web page's cover after the first key, while the game is still downloading.
  loading: TrIn('web page', '読み込み中…'),
  // TRANSLATORS: the web page's cover after the game ended itself. Large, a few letters.
  ended: TrIn('web page', 'おしまい'),
  // TRANSLATORS: the web page's cover, small, below "おしまい". One line.
  endedHow: TrIn('web page', 'もう一度遊ぶにはページを再読み込みしてください'),

  // TRANSLATORS: the web page's line of controls under the picture, after the arrow keys. One or
  // two words each: the whole line is one row of small print.
  move: TrIn('web page', '移動'),
  // TRANSLATORS: the line of controls, after the key Z: attacks in play, chooses in menus.
  attack: TrIn('web page', '攻撃・決定'),
  // TRANSLATORS: the line of controls, after the key X: the heroine's special attack.
  special: TrIn('web page', '必殺技'),
  // TRANSLATORS: the line of controls, after the key C.
  jump: TrIn('web page', 'ジャンプ'),
  // TRANSLATORS: the line of controls, after the key Esc: pauses play.
  pause: TrIn('web page', '一時停止'),
  // TRANSLATORS: the line of controls after Alt+Enter, the button beside it and the touch screen's
  // small square button (about five letters wide, may break into two lines): the page fills the
  // screen.
  fullScreen: TrIn('web page', '全画面'),
  // TRANSLATORS: the line of controls, last: the game pad. "Start" is the pad's button of that
  // name; west, north and south are the face buttons by where they sit.
  pad: TrIn('web page', 'パッド: 十字キー・スティックで移動、左のボタンで攻撃、上のボタンで必殺技、'
    + '下のボタンでジャンプ、Start で一時停止'),
  // TRANSLATORS: a touch screen held upright: a band across the top of the page. One line.
  turnSideways: TrIn('web page', '横向きにしてください'),

  // TRANSLATORS: a failure said on the web page's cover, in bold: the page was opened from the disk
  // (a double click on index.html), where a browser lets it read no data.
  fromFile: TrIn('web page', 'ファイルを直接開いても遊べません'),
  // TRANSLATORS: below "ファイルを直接開いても遊べません": why, and what to do.
  fromFileWhy: TrIn('web page', 'ブラウザは、ファイルから開いたページにゲームのデータを読ませません。'
    + 'このフォルダをウェブサーバーから配信してください:'),
  // TRANSLATORS: below the previous text, its own line: {command} is a command to type
  // (bash scripts/web.sh --serve), {address} the page's address once it runs.
  /* xgettext:python-brace-format */
  serveHere: TrIn('web page', '{command} を実行して {address} を開く'),
  // TRANSLATORS: below the previous text, its own line: {command} is a command to type
  // (python3 -m http.server), {address} the page's address once it runs.
  /* xgettext:python-brace-format */
  serveAny: TrIn('web page', 'または、このフォルダで静的なウェブサーバーを動かす。'
    + 'たとえば {command} を実行して {address} を開く'),
  // TRANSLATORS: a failure on the web page's cover, in bold: the browser cannot run the game's code.
  noWebAssembly: TrIn('web page', 'このブラウザは WebAssembly に対応していません'),
  // TRANSLATORS: below "このブラウザは WebAssembly に対応していません".
  noWebAssemblyWhy: TrIn('web page', '新しい Firefox、Chrome、Edge、Safari で開いてください'
    + '(WebAssembly が無効になっていませんか?)'),
  // TRANSLATORS: a failure on the web page's cover, in bold: no WebGL (asked for in the address).
  noWebGl: TrIn('web page', 'このブラウザでは WebGL が使えません'),
  // TRANSLATORS: a failure on the web page's cover, in bold: the browser offers no 2-D canvas.
  noCanvas: TrIn('web page', 'このブラウザでは描画できません'),
  // TRANSLATORS: below "このブラウザでは WebGL が使えません" or "このブラウザでは描画できません".
  noCanvasWhy: TrIn('web page', 'ゲームはキャンバスに描画しますが、このブラウザ(またはその設定)では'
    + '描画できません。'),
  // TRANSLATORS: a failure on the web page's cover, in bold: {file} is the name of one of the game's
  // files (game.data), which did not arrive.
  /* xgettext:python-brace-format */
  notDownloaded: TrIn('web page', '{file} を読み込めませんでした'),
  // TRANSLATORS: below "{file} を読み込めませんでした": {error} is the browser's own message (in the
  // browser's language).
  /* xgettext:python-brace-format */
  networkError: TrIn('web page', 'ネットワークのエラー: {error}'),
  // TRANSLATORS: below "{file} を読み込めませんでした": {status} is the web server's answer
  // ("HTTP 404 Not Found"), {address} the file's address.
  /* xgettext:python-brace-format */
  serverAnswered: TrIn('web page', 'サーバーの応答: {status} ({address})'),
  // TRANSLATORS: a failure on the web page's cover, in bold: {file} is the name of one of the game's
  // files (game.wasm), which arrived cut short or broken.
  /* xgettext:python-brace-format */
  damaged: TrIn('web page', '{file} が壊れています'),
  // TRANSLATORS: below "{file} が壊れています": {arrived} and {expected} are numbers of bytes.
  /* xgettext:python-brace-format */
  bytesArrived: TrIn('web page', '{arrived} バイトが届きました({expected} バイトのはずです)'),
  // TRANSLATORS: a failure on the web page's cover, in bold: the game's code stopped with an error
  // (shown below it, in English).
  gameStopped: TrIn('web page', 'ゲームが止まりました'),
  // TRANSLATORS: a failure on the web page's cover, in bold: the page's own code failed (the error
  // is shown below it, in English).
  pageFailed: TrIn('web page', 'ページの読み込みに失敗しました'),
};

// A text with its {name} places filled in (a place the values lack stays as it is).
function Fill(text, values) {
  return text.replace(/\{(\w+)\}/g, (place, name) => (name in values ? String(values[name]) : place));
}
