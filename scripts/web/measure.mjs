// Measures the page as a player without a graphics processor gets it: headless chromium drawing
// WebGL in software (SwiftShader). From the first key: the time to the title (the logo is not
// skipped), then play in stage 1 (the heroine runs and strikes) for SECONDS: the game's own
// updates per second, the animation-frame intervals (p50/p95/p99), and the bytes downloaded
// before the title.
//
// usage: node measure.mjs URL WIDTH HEIGHT RATIO SECONDS TITLE_UPDATES [memory|webgl] [SHOT.png]
//   TITLE_UPDATES: the update on which the desktop build first shows the title
import { writeFileSync } from 'node:fs';
import puppeteer from 'puppeteer-core';

const [url, width, height, ratio, seconds, titleUpdates, renderer = '', shotPath = ''] = process.argv.slice(2);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function chromiumArgs(extra = []) {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
                '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', ...extra];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // chromium refuses to start as root without it
  return args;
}

const browser = await puppeteer.launch({ executablePath: chromium, headless: true,
  args: chromiumArgs([`--window-size=${width},${height}`]) });
try {
  const page = await browser.newPage();
  await page.setViewport({ width: Number(width), height: Number(height), deviceScaleFactor: Number(ratio) });
  page.on('console', (m) => { if (m.type() === 'error') console.log(`console: ${m.text()}`); });
  await page.goto(renderer ? `${url}?renderer=${renderer}` : url, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => window.raxbanePage && window.Module && Module.calledRun, { timeout: 120000 });
  const key = async (k, ms = 100) => { await page.keyboard.down(k); await sleep(ms); await page.keyboard.up(k); };
  // The first key starts the game; the logo runs its whole ramp; the title's first item starts.
  await key('Enter');
  // The desktop build reaches the title after this many updates (its trace's first title frame).
  const toTitle = await page.evaluate((titleUpdates) => new Promise((resolve) => {
    const t0 = performance.now();
    const look = () => {
      if (Module._KitPageUpdates() >= titleUpdates) resolve(performance.now() - t0);
      else requestAnimationFrame(look);
    };
    look();
  }), Number(titleUpdates));
  await sleep(500);
  await key('z');
  await sleep(3000);
  const info = await page.evaluate(() => ({
    canvas: [document.getElementById('canvas').width, document.getElementById('canvas').height],
    bytesBeforeTitle: window.raxbanePage.bytesBeforeTitle,
  }));
  // Play: run right with strikes, measured over the given seconds.
  await page.keyboard.down('ArrowRight');
  const result = await page.evaluate((seconds) => new Promise((resolve) => {
    const intervals = [];
    let last = performance.now();
    const u0 = Module._KitPageUpdates();
    const t0 = last;
    const frame = (now) => {
      intervals.push(now - last);
      last = now;
      if (now - t0 < seconds * 1000) {
        requestAnimationFrame(frame);
        return;
      }
      intervals.sort((a, b) => a - b);
      const at = (p) => intervals[Math.min(intervals.length - 1, Math.floor(p * intervals.length))];
      resolve({ updatesPerSecond: (Module._KitPageUpdates() - u0) / ((now - t0) / 1000),
                framesPerSecond: intervals.length / ((now - t0) / 1000),
                p50: at(0.5), p95: at(0.95), p99: at(0.99) });
    };
    requestAnimationFrame(frame);
  }), Number(seconds));
  await page.keyboard.up('ArrowRight');
  if (shotPath) writeFileSync(shotPath, await page.screenshot({ type: 'png' }));
  const r = (x) => Number(x).toFixed(1);
  console.log(`${width}x${height}@${ratio} ${renderer || 'default'}: canvas ${info.canvas.join('x')}, `
              + `${r(result.updatesPerSecond)} updates/s, ${r(result.framesPerSecond)} frames/s, `
              + `intervals p50 ${r(result.p50)} p95 ${r(result.p95)} p99 ${r(result.p99)} ms, `
              + `bytes before the title ${info.bytesBeforeTitle}`
              + `, first key to the title ${r(toTitle / 1000)} s (the desktop: ${r(titleUpdates / 60)} s)`);
} finally {
  await browser.close();
}
