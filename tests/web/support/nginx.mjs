// nginx serving the web game's folder with the repository's example configuration
// (packaging/nginx/glimbo-web.conf), its folder, its port and the service's port replaced, in
// a folder of its own; stopped at the end.
import {spawn} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {stopChild, waitUntilAnswering} from './child.mjs';
import {root} from './paths.mjs';
import {freePort} from './service.mjs';

export const exampleConfig = join(root, 'packaging/nginx/glimbo-web.conf');

function replace(text, from, to) {
  if (!text.includes(from)) throw new Error(`the example nginx configuration has no "${from}"`);
  return text.replace(from, to);
}

export class Nginx {
  static async start({site, servicePort}) {
    const folder = mkdtempSync(join(tmpdir(), 'glimbo-nginx-'));
    const port = await freePort();
    let config = readFileSync(exampleConfig, 'utf8');
    config = replace(config, 'listen 8080;', `listen 127.0.0.1:${port};`);
    config = replace(config, 'root /usr/share/glimbo-web;', `root ${site};`);
    config = replace(config, 'proxy_pass http://127.0.0.1:8470;', `proxy_pass http://127.0.0.1:${servicePort};`);
    writeFileSync(join(folder, 'glimbo-web.conf'), config);
    // What Debian's /etc/nginx/nginx.conf gives the files of conf.d/, in a folder of the test's own.
    const temp = ['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi'].map((name) => `  ${name}_temp_path ${folder}/${name};`);
    writeFileSync(join(folder, 'nginx.conf'), [
      'daemon off;', 'worker_processes 1;', `pid ${folder}/nginx.pid;`, `error_log ${folder}/error.log;`,
      process.getuid() === 0 ? 'user root;' : '', 'events { worker_connections 256; }', 'http {',
      '  include /etc/nginx/mime.types;', '  default_type application/octet-stream;', '  sendfile on;',
      `  access_log ${folder}/access.log;`, ...temp, `  include ${folder}/glimbo-web.conf;`, '}', '',
    ].join('\n'));
    const child = spawn('nginx', ['-e', `${folder}/error.log`, '-p', folder, '-c', `${folder}/nginx.conf`],
                        {stdio: 'ignore'});
    const nginx = new Nginx(child, port, folder);
    if (await waitUntilAnswering(child, nginx.url, 10000)) return nginx;
    const log = nginx.errorLog();
    await nginx.stop();
    throw new Error(`nginx did not come up:\n${log}`);
  }

  constructor(child, port, folder) {
    this.child = child;
    this.folder = folder;
    this.url = `http://127.0.0.1:${port}/`;
  }

  errorLog() {
    try {
      return readFileSync(join(this.folder, 'error.log'), 'utf8');
    } catch {
      return '';
    }
  }

  async stop() {
    await stopChild(this.child);
    rmSync(this.folder, {recursive: true, force: true});
  }
}
