// The browser test: chromium (headless, WebGL through SwiftShader) loads the page, a key starts the
// game, and what the page shows is compared with the desktop build's headless screenshots of the
// same moments: the logo, then the title, then the title with its cursor moved by a key. The audio
// context must be running after the key, and the console must show no error. In play: a page
// hidden and shown again shows the pause menu; the game keeps 60 updates per second of its own
// count over twelve seconds (within 2 %). Then: a missing game.data and a page opened from a file
// say what is wrong; on a phone-sized touch screen the on-screen pad moves the heroine. The page's
// words are the catalogue's, in one language: Japanese in this Japanese browser, English in a
// second, English one (its cover, its line of controls and its failures).
//
// usage: node browser-test.mjs URL REFERENCE_DIR OUT_DIR
//   REFERENCE_DIR holds logo.png, title.png and title-down.png (800 x 600, from the desktop build);
//   OUT_DIR receives the page's screenshots and console.log.
import { writeFileSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

const [url, refDir, outDir] = process.argv.slice(2);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
// The page is drawn through WebGL and the references through SDL's software renderer: scaling,
// blending and rounding differ a little, a different picture differs a lot.
const SAME_PICTURE = 12; // mean absolute difference per channel, 0..255
const failures = [];
const consoleLines = [];
const errors = [];

function fail(what) {
  failures.push(what);
  console.log(`FAIL ${what}`);
}
function pass(what) {
  console.log(`ok   ${what}`);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const SCENE_LOGO = 4;
const SCENE_TITLE = 5;
const SCENE_SECTION = 11;
const SCENE_PAUSED_SECTION = 27;
// The page's words each browser must show (po/en.po's English for the English one): the page's
// language, the tab's title, the cover and its logo, a word of the line of controls, two failures'
// headings.
const EXPECTED = {
  ja: { title: 'ラクスベイン', press: 'キーを押してください', logo: 'logo.png', controls: '移動',
        missing: 'game.data を読み込めませんでした', fromFile: 'ファイルを直接開いても遊べません' },
  en: { title: 'Raxbane', press: 'Press a key', logo: 'logo-en.png', controls: 'move',
        missing: 'game.data could not be downloaded', fromFile: 'The page must come from a web server' },
};
const JAPANESE = /[\u3040-\u30ff\u4e00-\u9fff]/;
// Words of the other language: Latin letters in a Japanese cover's texts (the line of controls
// names keys in them), Japanese in an English page.
const foreignWords = (language, texts) => texts.filter((t) => (language === 'ja' ? /[A-Za-z]/ : JAPANESE).test(t));
const languageArgs = (language) => (language === 'ja' ? ['--lang=ja-JP', '--accept-lang=ja-JP,ja']
                                                      : ['--lang=en-US', '--accept-lang=en-US,en']);
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
              '--autoplay-policy=user-gesture-required', '--window-size=800,600', '--disable-quic',
              '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];
if (process.getuid?.() === 0) args.push('--no-sandbox');  // chromium refuses to start as root without it
// The page follows the browser's language; the pictures it is compared with are the desktop's,
// in the game's own Japanese.
const launch = (language) => puppeteer.launch({ executablePath: chromium, headless: true,
                                                args: [...args, ...languageArgs(language)] });
const browser = await launch('ja');
let english = null;

// The cover before the first key, in the browser's language only: its words, a screenshot.
async function checkCover(tab, language, shotName) {
  await tab.waitForFunction(() => document.querySelector('#cover img').complete, { timeout: 10000 }).catch(() => {});
  writeFileSync(join(outDir, shotName), await tab.screenshot({ type: 'png' }));
  const want = EXPECTED[language];
  const seen = await tab.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    return { language: window.raxbanePage.language, lang: document.documentElement.lang, title: document.title,
             press: text('press'), logo: document.querySelector('#cover img').src.replace(/.*\//, ''),
             controls: text('controls'), button: text('fullscreen'), turn: text('turn'),
             padButton: text('act-full') };
  });
  const foreign = foreignWords(language, [seen.press, seen.button, seen.turn, seen.padButton,
                                          ...(language === 'ja' ? [] : [seen.controls])]);
  if (seen.language === language && seen.lang === language && seen.title === want.title
      && seen.press.startsWith(want.press) && seen.logo === want.logo && seen.controls.includes(want.controls) && foreign.length === 0) {
    pass(`the cover speaks ${language}: "${seen.press}", "${seen.controls.slice(0, 40)}…"`);
  } else {
    fail(`the cover in a ${language} browser: ${JSON.stringify(seen)}`);
  }
}
// A missing game.data: the page says which file and its HTTP status, in the browser's language.
async function checkMissingData(onBrowser, language, shotName) {
  const broken = await onBrowser.newPage();
  await broken.setViewport({ width: 800, height: 600 });
  await broken.setRequestInterception(true);
  broken.on('request', (r) => (/game\.data$/.test(r.url())
    ? r.respond({ status: 404, contentType: 'text/plain', body: 'not here' }) : r.continue()));
  await broken.goto(url, { waitUntil: 'domcontentloaded' });
  const missing = await broken.waitForFunction(() => window.raxbanePage.failed && document.getElementById('failure').innerText,
    { timeout: 60000 }).then((h) => h.jsonValue()).catch(() => '');
  writeFileSync(join(outDir, shotName), await broken.screenshot({ type: 'png' }));
  if (missing.includes(EXPECTED[language].missing) && /404/.test(missing)
      && (language === 'ja' || !JAPANESE.test(missing))) {
    pass(`a missing game.data is said (${language}): "${missing.replace(/\n/g, ' / ')}"`);
  } else {
    fail(`a missing game.data showed "${missing}" in a ${language} browser`);
  }
  await broken.close();
}
// Opened from a file: the page says how to serve it.
async function checkOpenedFromAFile(onBrowser, language, shotName) {
  const local = await onBrowser.newPage();
  await local.goto(`file://${process.env.WEB_SITE_DIR || '/nonexistent'}/index.html`, { waitUntil: 'domcontentloaded' })
    .catch(() => {});
  const said = await local.evaluate(() => document.getElementById('failure')?.innerText || '').catch(() => '');
  if (said.includes(EXPECTED[language].fromFile) && /web\.sh --serve/.test(said)
      && (language === 'ja' || !JAPANESE.test(said))) {
    pass(`a page opened from a file says how to serve it (${language})`);
  } else {
    fail(`a page opened from a file showed "${said}" in a ${language} browser`);
  }
  writeFileSync(join(outDir, shotName), await local.screenshot({ type: 'png' }));
  await local.close();
}

try {
  // A blank page compares pictures, so that the game's page only plays.
  const lab = await browser.newPage();
  const refs = {};
  for (const name of ['logo', 'title', 'title-down']) {
    refs[name] = readFileSync(join(refDir, `${name}.png`)).toString('base64');
  }
  // Mean absolute difference of two PNGs (base64), over a region (x, y, w, h), every other pixel.
  async function difference(a, b, region = [0, 0, 800, 600]) {
    return lab.evaluate(async (a, b, region) => {
      async function pixels(b64) {
        const blob = await (await fetch(`data:image/png;base64,${b64}`)).blob();
        const bitmap = await createImageBitmap(blob);
        const canvas = new OffscreenCanvas(800, 600);
        const g = canvas.getContext('2d');
        g.drawImage(bitmap, 0, 0, 800, 600);
        return g.getImageData(...region).data;
      }
      const [p, q] = [await pixels(a), await pixels(b)];
      let sum = 0;
      let n = 0;
      for (let i = 0; i < p.length; i += 8) {
        sum += Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]);
        n += 3;
      }
      return sum / n;
    }, a, b, region);
  }

  const page = await browser.newPage();
  // The picture at its own size, with the page's line of controls below it.
  await page.setViewport({ width: 800, height: 640, deviceScaleFactor: 1 });
  page.on('console', (m) => {
    consoleLines.push(`${m.type()}: ${m.text()}`);
    if (m.type() === 'error') errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => errors.push(`request failed: ${r.url()}`));
  page.on('response', (r) => {
    if (r.status() >= 400) errors.push(`HTTP ${r.status()}: ${r.url()}`);
  });

  const shot = async () => {
    const r = await page.$eval('#canvas', (e) => e.getBoundingClientRect().toJSON());
    const clip = { x: r.x, y: r.y, width: r.width, height: r.height };
    return Buffer.from(await page.screenshot({ type: 'png', clip })).toString('base64');
  };
  const save = (name, b64) => writeFileSync(join(outDir, name), Buffer.from(b64, 'base64'));
  // Screenshots until one matches the reference (over the region), or the time is up.
  async function waitForPicture(refName, seconds, region) {
    const until = Date.now() + seconds * 1000;
    let best = Infinity;
    let last = null;
    while (Date.now() < until) {
      last = await shot();
      const d = await difference(last, refs[refName], region);
      best = Math.min(best, d);
      if (d < SAME_PICTURE) return { matched: true, shot: last, difference: d };
      await sleep(150);
    }
    return { matched: false, shot: last, difference: best };
  }
  // A key held for a few frames, as a player presses it.
  async function pressKey(key) {
    await page.keyboard.down(key);
    await sleep(120);
    await page.keyboard.up(key);
  }

  await page.goto(url, { waitUntil: 'domcontentloaded' });
  await checkCover(page, 'ja', 'cover-ja.png');
  const before = await page.evaluate(() => (window.Module.SDL2 ? 'made' : 'none'));
  if (before === 'none') pass('no audio context before the key');
  else fail('an audio context was made before any key');

  // The first key, while the data may still be coming: the game starts as soon as it is in.
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.raxbanePage.started, { timeout: 180000 });
  // The first frame: an animation frame requested right after the start runs after the game's first.
  const timing = await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve({
    firstFrameMs: performance.now(),
    dataAndCodeMs: performance.getEntriesByType('resource')
      .filter((r) => /game\.(data|wasm|js)$/.test(r.name))
      .reduce((most, r) => Math.max(most, r.responseEnd), 0),
  }))));
  console.log(`time to first frame: ${Math.round(timing.firstFrameMs)} ms after navigation `
              + `(downloads done at ${Math.round(timing.dataAndCodeMs)} ms)`);
  writeFileSync(join(outDir, 'timing.json'), JSON.stringify(timing, null, 2));

  const logo = await waitForPicture('logo', 60);
  save('logo.png', logo.shot);
  if (logo.matched) pass(`the logo appears (difference ${logo.difference.toFixed(1)})`);
  else fail(`the logo never appeared (closest difference ${logo.difference.toFixed(1)})`);

  const audio = await page.evaluate(() => (window.Module.SDL2 && window.Module.SDL2.audioContext
    ? window.Module.SDL2.audioContext.state : 'none'));
  if (audio === 'running') pass('the audio context is running after the key');
  else fail(`the audio context is ${audio} after the key`);

  // Z skips the logo; the title follows.
  await pressKey('z');
  const title = await waitForPicture('title', 30);
  save('title.png', title.shot);
  if (title.matched) pass(`the title appears after the logo (difference ${title.difference.toFixed(1)})`);
  else fail(`the title never appeared (closest difference ${title.difference.toFixed(1)})`);

  // Down moves the title menu's cursor from the first item to the second.
  const cursorRegion = [0, 260, 800, 220];
  await pressKey('ArrowDown');
  const moved = await waitForPicture('title-down', 10, cursorRegion);
  save('title-down.png', moved.shot);
  const stayed = await difference(moved.shot, refs.title, cursorRegion);
  if (moved.matched && stayed > moved.difference + 4) {
    pass(`the cursor moves down (differences ${moved.difference.toFixed(1)} to the moved cursor, `
         + `${stayed.toFixed(1)} to the first item)`);
  } else {
    fail(`the cursor did not move (differences ${moved.difference.toFixed(1)} / ${stayed.toFixed(1)})`);
  }

  // Back up and start: a section in the browser.
  await pressKey('ArrowUp');
  await sleep(300);
  await pressKey('z');
  await sleep(6000);
  const section = await shot();
  save('section.png', section);
  const away = await difference(section, refs.title);
  if (away > SAME_PICTURE) pass("the title's start item leads into play");
  else fail('the title stayed after its start item');
  const scene = () => page.evaluate(() => Module._GamePageScene());

  // Another tab in front hides the page: on return the pause menu is up (and stays still), and
  // Escape goes back to play.
  const other = await browser.newPage();
  await other.bringToFront();
  await sleep(300);
  const hidden = await page.evaluate(() => document.visibilityState);
  await sleep(1500);
  await page.bringToFront();
  await other.close();
  await sleep(800);
  const back = await shot();
  save('after-hidden.png', back);
  await sleep(600);
  const still = await difference(back, await shot());
  const sceneBack = await scene();
  if (hidden === 'hidden' && sceneBack === SCENE_PAUSED_SECTION && still < 1) {
    pass('a page hidden during play shows the pause menu on return');
  } else {
    fail(`after the page was ${hidden}: scene ${sceneBack}, picture changed by ${still.toFixed(1)}`);
  }
  await pressKey('Escape');
  await sleep(500);
  if ((await scene()) === SCENE_SECTION) pass('Escape goes back to play');
  else fail(`Escape left scene ${await scene()}`);

  // Game time: the game's own update count over twelve seconds of play.
  const rate = await page.evaluate(() => new Promise((resolve) => {
    const u0 = Module._KitPageUpdates();
    const t0 = performance.now();
    setTimeout(() => resolve((Module._KitPageUpdates() - u0) / ((performance.now() - t0) / 1000)), 12000);
  }));
  if (Math.abs(rate - 60) <= 60 * 0.02) pass(`the game keeps time: ${rate.toFixed(2)} updates per second`);
  else fail(`the game ran ${rate.toFixed(2)} updates per second, not 60`);
  // The pause menu's quit item cannot close the tab: it leads back to the logo and the title.
  await pressKey('Escape');
  await sleep(300);
  await pressKey('ArrowDown');
  await sleep(150);
  await pressKey('ArrowDown');
  await sleep(150);
  await pressKey('z');
  await sleep(1500);
  const afterQuit = await scene();
  const ended = await page.evaluate(() => window.raxbanePage.ended);
  if ([SCENE_LOGO, SCENE_TITLE].includes(afterQuit) && !ended) pass("the pause menu's quit item leads back to the title");
  else fail(`the pause menu's quit item left scene ${afterQuit}${ended ? ' and ended the game' : ''}`);
  const canvasSize = await page.evaluate(() => [canvas.width, canvas.height]);
  if (canvasSize[0] === 800 && canvasSize[1] === 600) pass('the canvas is the 800 x 600 picture');
  else fail(`the canvas is ${canvasSize.join(' x ')}`);

  if (errors.length === 0) pass('no error on the console');
  else fail(`errors on the console:\n  ${errors.join('\n  ')}`);

  // The settings folder lives in IndexedDB: a file saved there is back after a reload.
  const settingsFile = '/home/web_user/.config/raxbane/web-test.txt';
  const synced = await page.evaluate((path) => new Promise((resolve) => {
    Module.FS.writeFile(path, 'kept');
    Module.FS.syncfs(false, (err) => resolve(err ? String(err) : 'ok'));
  }), settingsFile);
  await page.reload({ waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => window.Module && Module.calledRun, { timeout: 120000 });
  const kept = await page.evaluate((path) => {
    try { return Module.FS.readFile(path, { encoding: 'utf8' }); } catch (e) { return `missing (${e})`; }
  }, settingsFile);
  if (synced === 'ok' && kept === 'kept') pass("the player's settings folder is kept across a reload");
  else fail(`the settings folder: sync ${synced}, after a reload ${kept}`);
  await page.evaluate((path) => new Promise((resolve) => {
    Module.FS.unlink(path);
    Module.FS.syncfs(false, () => resolve());
  }), settingsFile);
  await page.close();

  await checkMissingData(browser, 'ja', 'missing-data.png');
  await checkOpenedFromAFile(browser, 'ja', 'opened-from-a-file.png');

  // A phone on its side: a touch starts the game, the pad's Z leaves the logo and starts, and
  // holding the pad's right moves the heroine.
  const phone = await browser.newPage();
  await phone.setViewport({ width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  phone.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
  await phone.goto(url, { waitUntil: 'domcontentloaded' });
  await phone.waitForFunction(() => window.Module && Module.calledRun, { timeout: 120000 });
  const centre = async (selector) => phone.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2, r.width];
  });
  await phone.touchscreen.tap(422, 195);
  await phone.waitForFunction(() => window.raxbanePage.started, { timeout: 30000 });
  const tapZ = async () => {
    const [x, y] = await centre('#act-z');
    await phone.touchscreen.touchStart(x, y);
    await sleep(120);
    await phone.touchscreen.touchEnd();
  };
  await sleep(1000);
  await tapZ();
  await sleep(1500);
  await tapZ();
  await phone.waitForFunction((s) => Module._GamePageScene() === s, { timeout: 20000 }, SCENE_SECTION).catch(() => {});
  await sleep(1500);
  writeFileSync(join(outDir, 'phone-landscape.png'), await phone.screenshot({ type: 'png' }));
  const x0 = await phone.evaluate(() => Module._GamePageHeroineX());
  const [dx, dy, dw] = await centre('#dpad');
  await phone.touchscreen.touchStart(dx + dw * 0.35, dy);
  await sleep(1000);
  await phone.touchscreen.touchEnd();
  const x1 = await phone.evaluate(() => Module._GamePageHeroineX());
  if ((await phone.evaluate(() => Module._GamePageScene())) === SCENE_SECTION && x1 > x0 + 20) {
    pass(`the on-screen pad moves the heroine (x ${x0.toFixed(0)} to ${x1.toFixed(0)})`);
  } else {
    fail(`the on-screen pad: scene ${await phone.evaluate(() => Module._GamePageScene())}, x ${x0} to ${x1}`);
  }
  await phone.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await sleep(800);
  writeFileSync(join(outDir, 'phone-portrait.png'), await phone.screenshot({ type: 'png' }));
  const turn = await phone.$eval('#turn', (e) => getComputedStyle(e).display);
  if (turn !== 'none') pass('a phone held upright is asked to turn sideways');
  else fail('no hint to turn the phone sideways');
  await phone.close();

  // An English browser: the page's words in English alone, its failures too.
  english = await launch('en');
  const cover = await english.newPage();
  await cover.setViewport({ width: 800, height: 640, deviceScaleFactor: 1 });
  await cover.goto(url, { waitUntil: 'domcontentloaded' });
  await checkCover(cover, 'en', 'cover-en.png');
  await cover.close();
  await checkMissingData(english, 'en', 'missing-data-en.png');
  await checkOpenedFromAFile(english, 'en', 'opened-from-a-file-en.png');
} catch (e) {
  fail(`the test broke off: ${e.stack || e}`);
} finally {
  writeFileSync(join(outDir, 'console.log'), `${consoleLines.join('\n')}\n`);
  await browser.close();
  if (english) await english.close();
}
console.log(`${failures.length === 0 ? 'web test passed' : 'web test FAILED'}`);
process.exit(failures.length === 0 ? 0 : 1);
