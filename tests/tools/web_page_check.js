// The game's page in a real browser: Debian's Chromium, headless, software WebGL, driven over its DevTools
// protocol (Debian's node-ws). Checks what a player on a phone meets: the consent screen drawn, a tap on
// Accept reaching the menu, a level starting, keys and a gamepad moving the player, a reload of the page
// keeping the coins and the progress, and on a desktop the pointer lock taken at a press and given back.
// The page is the test page (the game with a console, tests/web/PageConsole.cpp): the console finds where
// buttons are and reads the game's state; the taps are the browser's touch events.
// node web_page_check.js URL SHOT_DIR [--measure SECONDS]   (prints "web page: ..." lines; exit 0 = passed)
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const WebSocket = require('ws');

const [url, shotDir] = process.argv.slice(2);
const measureAt = process.argv.indexOf('--measure');
const measureSeconds = measureAt > 0 ? Number(process.argv[measureAt + 1]) : 0;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tps-web-profile-'));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const say = (text) => console.log('web page: ' + text);
let chrome = null;

let finishing = false;
function finish(code, why) {
  if (finishing) return;
  finishing = true;
  if (why) say(why);
  const done = () => {
    try {
      fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
    } catch (error) {
      say('could not remove the browser profile ' + profile + ': ' + error.message);
    }
    process.exit(code);
  };
  if (!chrome || chrome.exitCode !== null) return done();
  chrome.on('exit', done);
  chrome.kill('SIGKILL');
}
process.on('unhandledRejection', (error) => finish(1, 'FAILED: ' + (error && error.message ? error.message : error)));
setTimeout(() => finish(1, 'FAILED: the whole check took more than 8 minutes'), 8 * 60 * 1000).unref();

// ---- PNG: enough of it to read Chromium's screenshots (8-bit RGB or RGBA, not interlaced) ----
function decodePng(buffer) {
  let offset = 8;
  let width = 0, height = 0, channels = 0;
  const idat = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('latin1', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[body[9]];
      if (body[8] !== 8 || !channels || body[12] !== 0) throw new Error('unexpected PNG format');
    } else if (type === 'IDAT') {
      idat.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = y > 0 && x >= channels ? pixels[(y - 1) * stride + x - channels] : 0;
      let value = line[x];
      if (filter === 1) value += left;
      else if (filter === 2) value += up;
      else if (filter === 3) value += (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        value += pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      pixels[y * stride + x] = value & 0xff;
    }
  }
  return { width, height, channels, pixels };
}

// A drawn screen, not a blank one: most pixels share the background, but a good share differ from it and
// the picture has many colours (text, buttons, shading).
function drawnShare(png) {
  const counts = new Map();
  const { pixels, channels } = png;
  for (let i = 0; i < pixels.length; i += channels) {
    const key = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  let most = 0;
  for (const n of counts.values()) most = Math.max(most, n);
  return { share: 1 - most / (png.width * png.height), colours: counts.size };
}

// ---- the DevTools protocol ----
function startChromium() {
  return new Promise((resolve, reject) => {
    chrome = spawn('chromium', ['--headless=new', '--no-sandbox', '--remote-debugging-port=0',
      '--user-data-dir=' + profile, '--window-size=1280,720', '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-first-run', '--mute-audio',
      '--autoplay-policy=no-user-gesture-required',
      ...(measureSeconds ? ['--disable-frame-rate-limit', '--disable-gpu-vsync'] : []), 'about:blank'],
    { stdio: ['ignore', 'ignore', 'pipe'] });
    let text = '';
    chrome.stderr.on('data', (chunk) => {
      text += chunk;
      const found = text.match(/DevTools listening on (ws:\S+)/);
      if (found) resolve(found[1]);
    });
    chrome.on('exit', (code) => reject(new Error('chromium ended (' + code + '): ' + text.slice(-400))));
  });
}

class Page {
  constructor(socket, sessionId) {
    this.socket = socket;
    this.sessionId = sessionId;
    this.log = [];
  }
  send(method, params = {}) { return send(this.socket, method, params, this.sessionId); }
  async evaluate(expression) {
    const result = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (result.exceptionDetails) throw new Error('page script failed: ' + JSON.stringify(result.exceptionDetails).slice(0, 300));
    return result.result.value;
  }
  async console(line) {
    const answer = await this.evaluate('Module.ccall("tps_page_console", "string", ["string"], [' +
                                       JSON.stringify(line) + '])');
    if (!answer.endsWith('ok')) throw new Error('console "' + line + '": ' + answer);
    return answer.slice(0, -2).trim();
  }
  async expect(line) {
    const answer = await this.console('expect ' + line);
    if (/expected/.test(answer)) throw new Error(answer);
  }
  async until(what, test, seconds) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      let value;
      try { value = await test(); } catch (error) { value = false; }
      if (value) return value;
      if (Date.now() > end) throw new Error('waited ' + seconds + ' s for ' + what);
      await sleep(250);
    }
  }
  untilLog(pattern, seconds) {
    return this.until('the log line ' + pattern, async () => this.log.some((line) => pattern.test(line)), seconds);
  }
  async vec2(ref) {
    const numbers = (await this.console('print ' + ref)).match(/-?[\d.]+(e-?\d+)?/g);
    return [Number(numbers[0]), Number(numbers[1])];
  }
  // A finger on the middle of the object REF (a UI rect), as a phone's browser delivers it.
  async tap(ref) {
    const [x, y] = await this.vec2(ref + '.UiRect.screenPosition');
    const [w, h] = await this.vec2(ref + '.UiRect.screenSize');
    const point = { x: x + w / 2, y: y + h / 2, id: 1 };
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    await sleep(150);
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    say('tapped ' + ref + ' at (' + Math.round(point.x) + ', ' + Math.round(point.y) + ')');
  }
  async screenshot(name) {
    const shot = await this.send('Page.captureScreenshot', { format: 'png' });
    const png = Buffer.from(shot.data, 'base64');
    fs.mkdirSync(shotDir, { recursive: true });
    fs.writeFileSync(path.join(shotDir, name), png);
    return drawnShare(decodePng(png));
  }
  // Frame intervals of the page's animation frames for `seconds`, in ms: median and 99th percentile.
  frameTimes(seconds) {
    return this.evaluate('new Promise((done) => { const times = []; let last = 0; const end = performance.now() + ' +
      seconds * 1000 + '; const frame = (now) => { if (last) times.push(now - last); last = now; ' +
      'if (now < end) requestAnimationFrame(frame); else { times.sort((a, b) => a - b); ' +
      'done({ frames: times.length, median: times[times.length >> 1], p99: times[Math.floor(times.length * 0.99)] }); } }; ' +
      'requestAnimationFrame(frame); })');
  }
  async storageSettled() {
    return this.until('the saved settings to reach IndexedDB', () =>
      this.evaluate('Module.tpsStorage.carried > 0 && !Module.tpsStorage.busy && !Module.tpsStorage.again'), 20);
  }
}

let nextId = 0;
const waiting = new Map();
const pages = new Map();
// What the page threw or aborted with, over every load (the game's own error lines are not counted).
const crashes = [];
function send(socket, method, params, sessionId) {
  return new Promise((resolve, reject) => {
    const id = ++nextId;
    waiting.set(id, { resolve, reject, method });
    socket.send(JSON.stringify({ id, method, params, sessionId }));
  });
}

// Put into every page before its scripts: a standard-layout gamepad behind navigator.getGamepads, there
// only once the test announces it (`gamepadconnected`, as a browser does when a pad's first button is
// pressed), and counters of the pointer lock calls the game makes.
const pageSetup = `(() => {
  const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
  const pad = { id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard',
                timestamp: performance.now(), axes: [0, 0, 0, 0], buttons, vibrationActuator: null };
  let connected = false;
  navigator.getGamepads = () => (connected ? [pad] : []);
  window.tpsPad = {
    connect() {
      connected = true;
      const event = new Event('gamepadconnected');
      Object.defineProperty(event, 'gamepad', { value: pad });
      window.dispatchEvent(event);
      return 1;
    },
    set(axes, pressed) {
      if (axes) pad.axes = axes.slice();
      for (const [i, down] of Object.entries(pressed || {}))
        pad.buttons[i] = { pressed: down, touched: down, value: down ? 1 : 0 };
      pad.timestamp = performance.now();
      return 1;
    },
  };
  window.tpsLock = { requests: 0, exits: 0 };
  const request = Element.prototype.requestPointerLock;
  Element.prototype.requestPointerLock = function (...args) { window.tpsLock.requests++; return request.apply(this, args); };
  const exit = Document.prototype.exitPointerLock;
  Document.prototype.exitPointerLock = function (...args) { window.tpsLock.exits++; return exit.apply(this, args); };
})();`;

// Run in the page's origin with no game open: a stale journal entry (number 1, long carried) and a damaged
// one right after the last commit, read from the files' mark in IndexedDB and the journal itself.
async function spoilJournal(stale, damaged) {
  const db = await new Promise((done, fail) => {
    const request = indexedDB.open('/data');
    request.onsuccess = () => done(request.result);
    request.onerror = () => fail(request.error);
  });
  const mark = await new Promise((done, fail) => {
    const request = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/settings.db.commit');
    request.onsuccess = () => done(request.result ? Number(new TextDecoder().decode(request.result.contents)) : 0);
    request.onerror = () => fail(request.error);
  });
  db.close();
  const numbers = Object.keys(localStorage).filter((key) => key.startsWith('tps-commit:'))
    .map((key) => Number(key.slice('tps-commit:'.length)));
  const last = Math.max(mark, ...numbers);
  localStorage.setItem('tps-commit:1', stale);
  localStorage.setItem('tps-commit:' + (last + 1), damaged);
  return { mark, last };
}

async function openPage(socket) {
  const { targetId } = await send(socket, 'Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await send(socket, 'Target.attachToTarget', { targetId, flatten: true });
  const page = new Page(socket, sessionId);
  page.targetId = targetId;
  pages.set(sessionId, page);
  await page.send('Runtime.enable');
  await page.send('Page.enable');
  await page.send('Page.addScriptToEvaluateOnNewDocument', { source: pageSetup });
  // A phone: touch events, and the page's `pointer: coarse` (the game shows its touch controls).
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await page.send('Emulation.setEmitTouchEventsForMouse', { enabled: true, configuration: 'mobile' });
  return page;
}

async function startGame(page, navigate) {
  page.log = [];
  const started = Date.now();
  await navigate();
  await page.untilLog(/scene: loaded "Consent"/, 90);
  say('the game started ' + ((Date.now() - started) / 1000).toFixed(1) + ' s after the page was asked for');
  await sleep(1500);
}

async function main() {
  const socket = new WebSocket(await startChromium(), { perMessageDeflate: false, maxPayload: 512 << 20 });
  await new Promise((resolve, reject) => { socket.on('open', resolve); socket.on('error', reject); });
  socket.on('message', (data) => {
    const message = JSON.parse(data);
    if (message.id && waiting.has(message.id)) {
      const { resolve, reject, method } = waiting.get(message.id);
      waiting.delete(message.id);
      if (message.error) reject(new Error(method + ': ' + message.error.message));
      else resolve(message.result);
    } else if (message.method === 'Runtime.consoleAPICalled' && pages.has(message.sessionId)) {
      const line = message.params.args.map((a) => (a.value !== undefined ? a.value : a.description)).join(' ');
      pages.get(message.sessionId).log.push(line);
      if (/Aborted\(|RuntimeError|^exception/.test(line)) crashes.push(line);
      if (process.env.TPS_WEB_VERBOSE) console.log('  page: ' + line);
    } else if (message.method === 'Runtime.exceptionThrown' && pages.has(message.sessionId)) {
      pages.get(message.sessionId).log.push('exception: ' + message.params.exceptionDetails.text);
      crashes.push(JSON.stringify(message.params.exceptionDetails).slice(0, 300));
      console.log('  page exception: ' + JSON.stringify(message.params.exceptionDetails).slice(0, 400));
    }
  });
  let page = await openPage(socket);

  // The first visit: nothing saved yet, so the consent dialog opens the game.
  const navigateStart = Date.now();
  await startGame(page, () => page.send('Page.navigate', { url }));
  const firstFrame = page.log.find((line) => /^window: /.test(line));
  say('first frame: ' + (firstFrame || 'no window line'));
  await page.expect('/Consent/Dialog.active == true');
  const consent = await page.screenshot('consent.png');
  say('consent screen: ' + (consent.share * 100).toFixed(1) + '% of the pixels off the background, ' +
      consent.colours + ' colours');
  if (consent.share < 0.05 || consent.colours < 50) throw new Error('the consent screen looks blank');
  // The menu's first-run tutorial is not what this checks; it counts as seen.
  await page.console('pref set MMTutorial 1');
  await page.tap('/Consent/Dialog/Box/Yes');
  await page.until('the story after the consent', async () =>
    (await page.console('print /StoryUI/Skip.activeInHierarchy')) === 'true', 30);
  await page.expect('pref:IsFirstTime == 1');
  // The story's first line plays: the page's clips (Ogg Vorbis) are read.
  await page.until('the story\'s first line', async () =>
    (await page.console('print /StoryHandler.AudioSource.lastPlayed')) === '"vo_story_1"', 10);
  await page.tap('/StoryUI/Skip');
  await page.until('the menu', async () => (await page.console('print scene.active')) === '"MM"', 60);
  say('Accept reached the menu');
  await sleep(1000);
  await page.screenshot('menu.png');

  // Coins, earned as a player earns them: the free-coins screen's rewarded video pays 2000.
  const coinsBefore = Number(await page.console('print pref:haveCoins'));
  await page.console('tap /MainMenu/TopBar/Coins/FreeCoins');
  await sleep(800);
  await page.tap('/MainMenu/Screens/FreeCoins/Watch');
  const coins = coinsBefore + 2000;
  await page.until('the rewarded coins', async () => Number(await page.console('print pref:haveCoins')) === coins, 40);
  say('coins ' + coinsBefore + ' -> ' + coins);
  await page.console('call @MMHandler BtnHomeClick');
  // The page hidden (another tab, the phone's home screen) and shown again: the app-paused hook both ways.
  const visibility = (hidden) => page.evaluate('Object.defineProperty(document, "hidden", { value: ' + hidden +
    ', configurable: true }); Object.defineProperty(document, "visibilityState", { value: "' +
    (hidden ? 'hidden' : 'visible') + '", configurable: true }); document.dispatchEvent(new Event("visibilitychange")); 1');
  await visibility(true);
  await page.untilLog(/window: in the background; saved settings written/, 10);
  await visibility(false);
  await page.untilLog(/window: back in the foreground/, 10);
  say('hiding the page paused the game and showing it resumed it');
  // Progress: level 2 of the first environment open, as a won level 1 leaves it.
  await page.console('pref set Env_1 2');

  // A level: the levels screen, then Play.
  await page.console('call @MMHandler BtnOnWeaponStoreClick');
  await page.console('call @MMHandler OnBtnPlayClick');
  await page.expect('@MMHandler.screen[2].active == true');
  await page.tap('/MainMenu/BottomBar/Play');
  await page.untilLog(/loader: Env1/, 30);
  await page.until('the mission', async () => Number(await page.console('print count(@TPS_PlayerHandlerScript)')) > 0, 120);
  say('the level started (' + (await page.console('print scene.active')) + ')');
  await sleep(2000);
  const mission = await page.screenshot('mission.png');
  say('mission: ' + (mission.share * 100).toFixed(1) + '% of the pixels off the most common colour');
  if (mission.share < 0.2) throw new Error('the mission looks blank');
  // The keyboard: W held walks the player forward (the touch controls shown do not take the keys).
  const position = async () => (await page.console('print @TPS_PlayerHandlerScript.gameObject.position'))
    .match(/-?[\d.]+(e-?\d+)?/g).map(Number);
  const before = await position();
  const key = { key: 'w', code: 'KeyW', windowsVirtualKeyCode: 87, nativeVirtualKeyCode: 87 };
  await page.send('Input.dispatchKeyEvent', { type: 'keyDown', ...key });
  await sleep(1500);
  await page.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
  const after = await position();
  const walked = Math.hypot(after[0] - before[0], after[2] - before[2]);
  say('W held 1.5 s: the player walked ' + walked.toFixed(2) + ' m');
  if (walked < 0.5) throw new Error('the keyboard did not move the player (' + walked.toFixed(2) + ' m)');
  // A gamepad: announced, its left stick held forward walks the player, Start opens the pause screen and
  // closes it again.
  await page.evaluate('tpsPad.connect()');
  await sleep(500);
  const padStart = await position();
  await page.evaluate('tpsPad.set([0, -1, 0, 0])');
  await sleep(1500);
  await page.evaluate('tpsPad.set([0, 0, 0, 0])');
  const padEnd = await position();
  const padWalked = Math.hypot(padEnd[0] - padStart[0], padEnd[2] - padStart[2]);
  say("the pad's stick held forward 1.5 s: the player walked " + padWalked.toFixed(2) + " m");
  if (padWalked < 0.5) throw new Error("the pad's stick did not move the player (" + padWalked.toFixed(2) + " m)");
  const pressStart = async () => {
    await page.evaluate('tpsPad.set(null, { 9: true })');
    await sleep(300);
    await page.evaluate('tpsPad.set(null, { 9: false })');
    await sleep(300);
  };
  await pressStart();
  await page.until('the pause screen after Start', async () =>
    (await page.console('print /Screens/Pause.activeInHierarchy')) === 'true', 5);
  await pressStart();
  await page.until('the pause screen closed by Start', async () =>
    (await page.console('print /Screens/Pause.activeInHierarchy')) === 'false', 5);
  say("the pad's Start opened the pause screen and closed it");
  if (measureSeconds) {
    const times = await page.frameTimes(measureSeconds);
    say('mission frames: ' + times.frames + ' in ' + measureSeconds + ' s, median ' + times.median.toFixed(1) +
        ' ms, p99 ' + times.p99.toFixed(1) + ' ms');
  }
  await page.storageSettled();

  // The reload: the consent is not asked again, the coins and the open level are there.
  await startGame(page, () => page.send('Page.reload', { ignoreCache: false }));
  const dialog = await page.console('print /Consent/Dialog.activeInHierarchy').catch(() => 'gone');
  if (dialog === 'true') throw new Error('the consent dialog came back after the reload');
  await page.until('the story', async () => (await page.console('print /StoryUI/Skip.activeInHierarchy')) === 'true', 30);
  await page.tap('/StoryUI/Skip');
  await page.until('the menu after the reload', async () => (await page.console('print scene.active')) === '"MM"', 60);
  await page.expect('pref:haveCoins == ' + coins);
  await sleep(1500);
  await page.expect('/MainMenu/TopBar/Coins/Amount.Label.text == "' + coins + '"');
  await page.console('call @MMHandler BtnOnWeaponStoreClick');
  await page.console('call @MMHandler OnBtnPlayClick');
  await page.expect('@LevelSelectionHandler.btnLevels[1].interactable == true');
  say('after the reload: no consent dialog, ' + coins + ' coins on the menu, level 2 open');
  await page.console('call @MMHandler BtnHomeClick');

  // The tab closed right after a commit (a carry to IndexedDB takes hundreds of milliseconds): the page
  // opened again on the same profile has it. Before the first opening the journal is given a stale entry
  // (older coins, before the files' mark) and a damaged one after the real one: the real one is kept,
  // the stale one is not written again, and the damaged one is reported.
  let paid = coins;
  for (const [delay, spoil] of [[0, true], [30, false]]) {
    paid += 100;
    // The game asks for a carry the moment its frame's commit lands: the tab goes from there.
    const committed = page.evaluate('new Promise((done) => { const carry = Module.tpsSyncStorage; ' +
      'Module.tpsSyncStorage = function () { Module.tpsSyncStorage = carry; carry(); done(1); }; })');
    await page.console('pref set haveCoins ' + paid);
    await committed;
    if (delay) await sleep(delay);
    await send(socket, 'Target.closeTarget', { targetId: page.targetId });
    pages.delete(page.sessionId);
    page = await openPage(socket);
    let planted = null;
    if (spoil) {
      await page.send('Page.navigate', { url: new URL('/', url).href });
      await page.until('the server\'s folder page', () => page.evaluate('location.origin === ' +
        JSON.stringify(new URL(url).origin) + ' && document.readyState === "complete"'), 10);
      planted = await page.evaluate('(' + spoilJournal.toString() + ')(' +
        JSON.stringify(JSON.stringify({ changes: [['haveCoins', 'i', 5]] })) + ', "{\\"changes\\": [[")');
    }
    await startGame(page, () => page.send('Page.navigate', { url }));
    await page.expect('pref:haveCoins == ' + paid);
    if (spoil) await page.untilLog(/of the journal of the last changes is unreadable/, 5);
    say('the tab closed ' + delay + ' ms after a commit: the page opened again with it' + (planted ?
      ' (the files carried up to commit ' + planted.mark + ', the journal up to ' + planted.last +
      '), past a stale and a damaged journal entry' : ''));
  }
  await page.until('the story', async () => (await page.console('print /StoryUI/Skip.activeInHierarchy')) === 'true', 30);
  await page.tap('/StoryUI/Skip');
  await page.until('the menu', async () => (await page.console('print scene.active')) === '"MM"', 60);

  // A team battle, paid from those coins: the mode screen, an environment, the lobby's countdown.
  await page.console('tap /MainMenu/BottomBar/Play');
  await page.console('tap /MainMenu/Screens/PlayerConfiguration/Next');
  await page.console('tap /MainMenu/Screens/ModeSelection/Mode1');
  await page.console('tap /MainMenu/Screens/ModeSelection/Next');
  await page.expect('@MMHandler.screen[7].active == true');
  await page.console('tap /MainMenu/Screens/MultiEnvironment/Env1');
  await page.tap('/MainMenu/Screens/MultiEnvironment/Start');
  await page.until('the team match', async () =>
    Number(await page.console('print count(@TDMGamePlayHnadlerScript)')) > 0, 90);
  await sleep(1500);
  const team = await page.screenshot('team.png');
  say('the team battle started (' + (await page.console('print scene.active')) + '), ' +
      (team.share * 100).toFixed(1) + '% of the pixels off the most common colour');
  if (team.share < 0.2) throw new Error('the team battle looks blank');

  // A desktop browser (no touch, a mouse): the mission asks for the pointer lock, which the browser grants
  // at the next press of the mouse on the page; the pause screen gives the pointer back (the game's own
  // exit call, counted by the page), and Escape, which ends the lock in the browser, pauses.
  await page.send('Emulation.setEmitTouchEventsForMouse', { enabled: false });
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: false });
  await startGame(page, () => page.send('Page.navigate', { url: url + '?arg=--mission&arg=1&arg=1' }));
  await page.until('the mission on the desktop', async () =>
    Number(await page.console('print count(@TPS_PlayerHandlerScript)')) > 0, 120);
  await sleep(1000);
  const lockHolder = () => page.evaluate('document.pointerLockElement ? document.pointerLockElement.id : "none"');
  if ((await lockHolder()) !== 'none') throw new Error('the pointer was locked before any press');
  const click = async () => {
    for (const type of ['mouseMoved', 'mousePressed', 'mouseReleased']) {
      await page.send('Input.dispatchMouseEvent',
        { type, x: 640, y: 360, button: 'left', buttons: type === 'mousePressed' ? 1 : 0, clickCount: 1 });
      await sleep(100);
    }
  };
  await click();
  await page.until('the pointer lock after a press', async () => (await lockHolder()) === 'canvas', 5);
  const lockCalls = await page.evaluate('window.tpsLock');
  say('a press in the mission locked the pointer (' + lockCalls.requests + ' requests)');
  await page.evaluate('tpsPad.connect()');
  await sleep(500);
  await pressStart();
  await page.until('the pause screen on the desktop', async () =>
    (await page.console('print /Screens/Pause.activeInHierarchy')) === 'true', 5);
  await page.until('the pointer let go on the pause screen', async () => (await lockHolder()) === 'none', 5);
  const exits = (await page.evaluate('window.tpsLock')).exits;
  if (exits === 0) throw new Error('the pointer was let go, but not by the game');
  say('the pause screen let the pointer go (' + exits + ' exit calls)');
  await pressStart();
  await page.until('the pause screen closed on the desktop', async () =>
    (await page.console('print /Screens/Pause.activeInHierarchy')) === 'false', 5);
  await click();
  await page.until('the pointer locked again after the pause', async () => (await lockHolder()) === 'canvas', 5);
  say('back in play, a press locked the pointer again');
  // Escape: the browser ends the lock itself and keeps the key from the page; the game pauses on it.
  const escape = { key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27, nativeVirtualKeyCode: 27 };
  await page.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...escape });
  await sleep(100);
  await page.send('Input.dispatchKeyEvent', { type: 'keyUp', ...escape });
  await page.until('the pause screen after Escape', async () =>
    (await page.console('print /Screens/Pause.activeInHierarchy')) === 'true', 5);
  if ((await lockHolder()) !== 'none') throw new Error('the pointer stayed locked on the pause screen');
  say('Escape let the pointer go and opened the pause screen');

  if (crashes.length) throw new Error('the page failed: ' + crashes.slice(0, 5).join(' | '));
  say('total ' + ((Date.now() - navigateStart) / 1000).toFixed(1) + ' s');
  finish(0, 'passed');
}

main();
